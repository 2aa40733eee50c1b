/*
 * Keeps the game's state, its controls and its inventory, and leaves everything shown or heard to
 * Stage. A click arrives as a pixel; hitAt() picks a hotspot, the word processor's screen or the
 * picture, dispatch() routes it by single or double click, and runAction() finds the action for
 * that spot, click and current scene and runs its puzzle or its steps through run(). After an
 * action, placescene() lays out the controls for the scene now current; lookAround() cycles
 * through three views and lays them out with placeview(). Text typed at a prompt reaches
 * enterOk(), which reads it by the current input mode.
 */
#include "game/game.h"

#include "game/layouts.h"
#include "game/scenes.h"
#include "game/twips.h"

namespace {

// When selitem() equals this, a click on the picture runs the ending of clickPicture() instead of
// a beep.
constexpr int matches = 6;
constexpr int finalScene = 13;

} // namespace

Game::Game(Stage &stage)
    : m_stage(stage)
{
    m_controls.hotspots = startPlaces();
}

void Game::lookAround()
{
    if (!m_controls.seeingEnabled)
        return;
    m_controls.picmShown = true;
    m_controls.promptShown = false;
    // Each look switches Cp5 back on and hides the screen, zeroing its size so hitAt() cannot find
    // it.
    m_controls.enabled(Hotspot::Cp5) = true;
    m_controls.cpsShown = false;
    m_controls.cpsSize = QSize();
    m_stage.say(QString());

    // seecount runs 1, 2, 3 and back to 0, so presses show views 1, 2, 3, 1, and so on; the scene
    // takes the number before it wraps, so placeview() sees 1 to 3.
    ++m_state.seecount;
    enterScene(m_state.seecount, scenePicture(m_state.seecount));
    if (m_state.seecount == 3)
        m_state.seecount = 0;
    placeview();
}

void Game::quit()
{
    if (m_stage.confirmQuit())
        m_stage.end();
}

void Game::clickAt(QPoint pixel)
{
    const Hit hit = hitAt(pixel);
    // Remembered so that a following double click goes to this same target.
    m_pressed = hit;
    dispatch(hit, Click::Single);
}

// The first press may have changed the scene, moved the spots or switched
// them off; the second press still belongs to what took the first, as a
// double click on a control does, and a switched-off spot ignores it.
void Game::doubleClickAt(QPoint pixel)
{
    // With no single click before it, the double click is resolved at its own pixel; the reset
    // keeps a later double click from reusing this one.
    const Hit hit = m_pressed ? *m_pressed : hitAt(pixel);
    m_pressed.reset();
    dispatch(hit, Click::Double);
}

void Game::dispatch(const Hit &hit, Click click)
{
    switch (hit.kind) {
    case Hit::Spot:
        if (click == Click::Single)
            clickHotspot(hit.spot);
        else
            doubleClickHotspot(hit.spot);
        break;
    case Hit::Screen:
        // The word processor's screen takes its clicks and does nothing.
        break;
    case Hit::Picture:
        if (click == Click::Single)
            clickPicture();
        else
            doubleClickPicture();
        break;
    }
}

void Game::clickHotspot(Hotspot spot)
{
    if (!m_controls.enabled(spot))
        return;
    // runAction() returns false only when a puzzle does; then the scene's placement is left alone.
    if (runAction(spot, Click::Single))
        placescene();
}

void Game::doubleClickHotspot(Hotspot spot)
{
    if (!m_controls.enabled(spot))
        return;
    // Only these two spots know a double click; on the others the second
    // press is swallowed, so a hasty double click acts once.
    if (spot == Hotspot::Cp1) {
        // Cp1's double click lays out the scene whatever the action returns; Cp4's never does.
        runAction(spot, Click::Double);
        placescene();
    } else if (spot == Hotspot::Cp4) {
        runAction(spot, Click::Double);
    }
}

bool Game::runAction(Hotspot spot, Click click)
{
    const Action *action = findAction(spot, click, m_state.scene);
    // A spot with no action for this click and scene still counts as done, so the caller lays out
    // the scene anyway.
    if (!action)
        return true;
    if (action->puzzle)
        return action->puzzle(*this);
    for (const Step &step : action->stepList())
        run(step);
    return true;
}

void Game::clickPicture()
{
    // Shows the seven boxes one after another, then ends the game without the beep.
    if (selitem() == matches) {
        for (const char16_t *text : {u"ちりちり・・・・", u"火が引火したようだ", u"火が大きくなっていく", u"大変だ！！！！",
                                     u"火事だ！！！！", u"お宝が・・・・・", u"終了します"})
            m_stage.box(QString::fromUtf16(text));
        m_stage.end();
        return;
    }
    if (m_state.scene == finalScene)
        m_stage.say(QString::fromUtf16(u"ん？何かありそうだよく調べてみよう"));
    // In the final scene the hint is given and the beep still follows.
    m_stage.beep();
}

void Game::doubleClickPicture()
{
    // The reward needs both the final scene and the memo pad found.
    if (m_state.scene != finalScene || !m_controls.memoFound)
        return;
    playsnd();
    m_stage.say(QString::fromUtf16(u"あっ！！あった！ついにお宝発見！と言うことにして下さい。詳しくはメモ帳を見て下さい。"));
    m_stage.memoAdd(QString::fromUtf16(u"クリアおめでとうございます。こんな意味不明のゲームをクリアしたあなたはすごい！次のパスワードを付属したメールを作者に送りましょ・・・「muvorisk」じゃ(^^)"));
}

void Game::enterOk(const QString &text)
{
    // Mode 1 compares the raw text, untrimmed; modes 2 and 3 change a dial only when parseDial()
    // accepts the text, and any other mode ignores it.
    switch (m_state.inmode) {
    case 1:
        if (text == u"222") {
            m_stage.say(QString::fromUtf16(u"何かの文章がロードされた"));
            note(QString::fromUtf16(u"＃＃＃＃文章「２２２」の内容＃＃＃＃                 たこ焼き買う　辛いからし　ラッパの城　　　　　　　　　はるまげどん２　ベーシック　ツナマヨにクリ　　　　　　トマトのキャッツ　のろまなシャーク　"), QString::fromUtf16(u"この文をメモ帳に書き込みます"));
        }
        break;
    case 2:
        if (const auto value = parseDial(text))
            m_state.dialleft = *value;
        break;
    case 3:
        if (const auto value = parseDial(text))
            m_state.dialright = *value;
        break;
    default:
        break;
    }
}

void Game::selectItem(int slot)
{
    m_inventory.select(slot);
}

void Game::examineItem()
{
    m_inventory.examine();
}

void Game::useItem()
{
    m_stage.say(QString::fromUtf16(u"道具をどこに使いますか？（使いたい場所をクリックしてください）"));
}

void Game::backFromItems()
{
    m_inventory.back();
}

// Cp5 is tested first, then the screen, then Cp4 down to Cp1, so where areas overlap the earlier
// one takes the click; the Cp1 paired with Screen or Picture is ignored by dispatch().
Hit Game::hitAt(QPoint pixel) const
{
    auto spotAt = [&](Hotspot spot) {
        // Hotspots are numbered from 1 while both arrays start at 0; their places are in twips and
        // are turned into pixels before the test.
        return m_controls.hotspotEnabled[int(spot) - 1]
               && twips::toPixels(m_controls.hotspots[int(spot) - 1]).contains(pixel);
    };
    if (spotAt(Hotspot::Cp5))
        return {Hit::Spot, Hotspot::Cp5};
    if (m_controls.cpsShown && QRect(twips::toPixels(cpsPlace), m_controls.cpsSize).contains(pixel))
        return {Hit::Screen, Hotspot::Cp1};
    for (Hotspot spot : {Hotspot::Cp4, Hotspot::Cp3, Hotspot::Cp2, Hotspot::Cp1}) {
        if (spotAt(spot))
            return {Hit::Spot, spot};
    }
    return {Hit::Picture, Hotspot::Cp1};
}

void Game::run(const Step &step)
{
    switch (step.op) {
    case Op::Say:
        m_stage.say(QString::fromUtf16(step.text));
        break;
    case Op::Box:
        m_stage.box(QString::fromUtf16(step.text));
        break;
    case Op::Go:
        enterScene(step.number, step.picture);
        break;
    case Op::Find:
        finditem(step.number, QString::fromUtf16(step.text));
        break;
    case Op::Note:
        note(QString::fromUtf16(step.text), QString::fromUtf16(step.box));
        break;
    case Op::Sound:
        playsnd();
        break;
    }
}

void Game::enterScene(int scene, const char *picture)
{
    const QString file = QString::fromLatin1(picture);
    m_stage.showPicture(file);
    m_controls.picture = file;
    // The scene number is narrowed to qint16 for the state.
    m_state.scene = qint16(scene);
}

void Game::finditem(int slot, const QString &text)
{
    // A slot already owned shows no box and is not revealed again, so finding an item twice has no
    // effect.
    if (m_inventory.owns(slot))
        return;
    m_stage.box(text);
    m_inventory.reveal(slot);
}

void Game::note(const QString &paragraph, const QString &announce)
{
    // Until the memo pad is found, nothing is announced or added to it.
    if (!m_controls.memoFound)
        return;
    m_stage.box(announce);
    m_stage.memoAdd(paragraph);
}

void Game::playsnd()
{
    m_stage.play(QStringLiteral("snd011.wav"));
}

void Game::placescene()
{
    if (const Placement *row = scenePlacement(m_state.scene))
        apply(*row, m_controls);
    // The selected item is cleared even when the scene has no placement row; placeview() leaves it
    // as it is.
    setSelitem(0);
}

void Game::placeview()
{
    if (const Placement *row = viewPlacement(m_state.scene))
        apply(*row, m_controls);
}

namespace {

// The dial prompt asks in full-width characters, and a Japanese input method
// answers in them; digits and signs count as their ASCII forms.
char16_t narrow(QChar c)
{
    // Full-width forms sit at a fixed offset from ASCII, e.g. '５' U+FF15 minus (U+FF10 − U+0030)
    // gives U+0035 '5'; '＋' U+FF0B and '－' U+FF0D likewise give '+' and '-'.
    const char16_t u = c.unicode();
    const bool fullWidthDigit = u >= u'０' && u <= u'９';
    return fullWidthDigit || u == u'＋' || u == u'－' ? char16_t(u - (u'０' - u'0')) : u;
}

} // namespace

std::optional<qint16> parseDial(const QString &text)
{
    // Blanks around the number are forgiven and a sign is taken; anything
    // else leaves the dial as it was.
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (narrow(t[i]) == u'+' || narrow(t[i]) == u'-'))
        negative = narrow(t[i++]) == u'-';
    // A sign with no digits, or an empty text, is refused.
    if (i == t.size())
        return std::nullopt;
    qint32 value = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = narrow(t[i]);
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // Stopping past 32768 keeps a long string of digits from overflowing qint32, and still
        // lets "-32768" through.
        if (value > 32768)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    // "32768" passes the loop but, without a minus, fails here; "－１２" gives -12.
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return qint16(value);
}
