#include "rules/actions.h"
#include "rules/game.h"
#include "rules/scenes.h"
#include "recorder.h"

#include <QTest>

#include <map>
#include <memory>

// What the spots of the room do, through the rules with a recording stage.
class ActionsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyMoveShowsThePictureOfItsScene();
    void eachItemIsFoundAtExactlyOnePlace();
    void aSecondFindShowsNoBox();
    void findingsAreNotedOnlyOnceThePadIsFound();
    void thePadIsFoundOnce();
    void lookingBehindHidesThePictureUntilLookAround();
    void theSafeIsReachedByADoubleClickInView3();
    void theDeskDoubleClickReplacesTheClickText();
    void theSecretSpotRepeatsItsWholeActionEveryClick();
    void theBookshelfLeadsToTheWordProcessorWithLoadOff();

    void hintsEndWithTheLastThatApplies_data();
    void hintsEndWithTheLastThatApplies();
    void anItemArmedOnItsSpotDoesItsWork_data();
    void anItemArmedOnItsSpotDoesItsWork();
    void theTapeSlotTellsWhetherATapeIsIn();
    void theTapeDeckWindsBetweenOneAndFour_data();
    void theTapeDeckWindsBetweenOneAndFour();
    void theTapeDeckPlaysWhatIsAtItsPosition();
    void theDrawerOpensOnceUnlocked();
    void thePapersShowTheirWritingOnceBroughtOut();
    void theWordProcessorLoadsFile222();
    void dialsTakeWhatConvertsAndKeepTheirValueOtherwise();
    void parseDialAcceptsOnly16BitWholeNumbers_data();
    void parseDialAcceptsOnly16BitWholeNumbers();
    void theSafeOpensWithBothDialsAndTheKey();
    void theKeyholeTellsWhetherItIsUnlocked();
    void theEndingIsWrittenIntoThePadOnEveryDoubleClick();
    void matchesOnTheBarePictureStartTheFire();
};

namespace {

QString t(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// A game standing in a scene with its spots placed, the pad found or not.
struct Play
{
    Recorder stage;
    Game game{stage, stage.pad};

    explicit Play(int scene, bool padFound = true)
    {
        game.controls().memoFound = padFound;
        QObject::connect(&game, &Game::entryTextChanged, &game,
                         [this](const QString &text) { stage.log << QStringLiteral("entry ") + text; });
        moveTo(scene);
    }

    void moveTo(int scene)
    {
        game.walkInto(scene);
        stage.take();
    }

    void arm(int slot)
    {
        game.inventory().reveal(slot);
        game.setSelitem(qint16(slot));
    }

    QStringList click(Hotspot spot)
    {
        game.clickHotspot(spot);
        return stage.take();
    }

    QString said() const { return stage.only(QStringLiteral("say")).value(stage.only(QStringLiteral("say")).size() - 1); }
};

} // namespace

void ActionsTest::everyMoveShowsThePictureOfItsScene()
{
    // A go names only its scene; the puzzles that change the scene take the
    // picture from the scene table too.
    Play play(6);
    play.click(Hotspot::Cp4);
    QCOMPARE(play.game.controls().picture, QString::fromLatin1(scene(play.game.state().scene).picture));
    play.moveTo(7);
    play.game.state().drawerkey = 1;
    play.click(Hotspot::Cp2);
    QCOMPARE(play.game.controls().picture, QString::fromLatin1(scene(play.game.state().scene).picture));
}

void ActionsTest::eachItemIsFoundAtExactlyOnePlace()
{
    // Click every spot of every scene in a fresh game and see what turns up.
    std::map<int, QStringList> foundAt;
    for (const Scene &where : scenes()) {
        for (Hotspot spot : {Hotspot::Cp1, Hotspot::Cp2, Hotspot::Cp3, Hotspot::Cp4, Hotspot::Cp5}) {
            Play play(where.number);
            play.click(spot);
            for (int slot = 1; slot <= itemCount; ++slot) {
                if (play.game.inventory().owns(slot))
                    foundAt[slot] << QStringLiteral("%1/cp%2").arg(where.number).arg(int(spot));
            }
        }
    }
    const std::map<int, QStringList> expected{
        {1, {"4/cp3"}}, {2, {"12/cp2"}}, {3, {"6/cp5"}}, {4, {"8/cp5"}}, {5, {"8/cp1"}},
        {6, {"8/cp2"}}, {7, {"7/cp5"}}, {8, {"3/cp5"}}, {9, {"4/cp5"}}};
    QCOMPARE(foundAt, expected);
}

void ActionsTest::aSecondFindShowsNoBox()
{
    Play play(8);
    QCOMPARE(play.click(Hotspot::Cp2), QStringList{boxes(u"マッチを手に入れた")});
    QVERIFY(play.game.inventory().owns(6));
    QCOMPARE(play.click(Hotspot::Cp2), QStringList());
}

void ActionsTest::findingsAreNotedOnlyOnceThePadIsFound()
{
    Play play(6, false);
    QCOMPARE(play.click(Hotspot::Cp1), QStringList{says(u"本棚に数冊本が並べられている")});
    play.game.controls().memoFound = true;
    const QStringList noted{says(u"本棚に数冊本が並べられている"), boxes(u"本をメモ帳書き込みました"),
                            notes(u"「０の殺人」「８の殺人」「メビウスの殺人」「探偵映画」「人形はコタツで推理する」「人形は遠足で推理する」「人形は眠らない」「殺戮にいたる病」「腐蝕の街」「死に神になった少年」＠以上　ヨルダサ　「ショートショートの広場１．２．３」")};
    QCOMPARE(play.click(Hotspot::Cp1), noted);
    QCOMPARE(play.click(Hotspot::Cp1), noted);
}

void ActionsTest::thePadIsFoundOnce()
{
    Play play(4, false);
    QCOMPARE(play.click(Hotspot::Cp1),
             QStringList({plays(Sound::Effect), says(u"メモ帳を発見した。（右のコマンド中にある「メモ帳」が使えるようになりました）")}));
    QVERIFY(play.game.controls().memoFound);
    QCOMPARE(play.click(Hotspot::Cp1), QStringList{says(u"メモ帳はもうないことにしといて下さい。")});
}

void ActionsTest::lookingBehindHidesThePictureUntilLookAround()
{
    Play play(2);
    QCOMPARE(play.click(Hotspot::Cp3), QStringList{says(u"うわ、何も見えなくなった。かわりに後ろが見えた。")});
    QVERIFY(!play.game.controls().picmShown);
    play.game.lookAround();
    QVERIFY(play.game.controls().picmShown);
}

void ActionsTest::theSafeIsReachedByADoubleClickInView3()
{
    Play play(3);
    play.game.setSelitem(2);
    QCOMPARE(play.click(Hotspot::Cp1), QStringList());
    QCOMPARE(play.game.selitem(), 0);
    play.game.doubleClickHotspot(Hotspot::Cp1);
    QCOMPARE(play.game.state().scene, 9);
    QCOMPARE(play.stage.only(QStringLiteral("picture")), QStringList{QStringLiteral("pic14.rle")});
    QCOMPARE(play.game.controls().hotspots[0], QRect(840, 360, 3250, 2530));
}

void ActionsTest::theDeskDoubleClickReplacesTheClickText()
{
    Play play(7);
    play.click(Hotspot::Cp4);
    play.game.setSelitem(5);
    play.game.doubleClickHotspot(Hotspot::Cp4);
    QCOMPARE(play.said(), t(u"もっと置くまで調べるか・・・・あっ！！！！ラブレター発見（中身は今のとこみれません）"));
    QCOMPARE(play.game.selitem(), 5); // no finishing step after it

    play.stage.take();
    play.game.doubleClickHotspot(Hotspot::Cp1);
    QCOMPARE(play.stage.take(), QStringList({says(u"おっ！変な自作短編小説発見"), boxes(u"メモ帳に書き込みません")}));
    QCOMPARE(play.game.selitem(), 0);
}

void ActionsTest::theSecretSpotRepeatsItsWholeActionEveryClick()
{
    Play play(3, false);
    QCOMPARE(play.click(Hotspot::Cp5), QStringList({says(u"よくここを見つけることができました。あなたには特別にあるいいものをプレゼントします。"), QStringLiteral("box ???"),
                                                    plays(Sound::Effect)}));
    play.game.controls().memoFound = true;
    const QStringList again{says(u"よくここを見つけることができました。あなたには特別にあるいいものをプレゼントします。"), plays(Sound::Effect),
                            notes(u"☆☆☆1100000000011☆☆☆☆(ゲームには無関係）")};
    QCOMPARE(play.click(Hotspot::Cp5), again);
    QCOMPARE(play.click(Hotspot::Cp5), again);
}

void ActionsTest::theBookshelfLeadsToTheWordProcessorWithLoadOff()
{
    Play play(6);
    QCOMPARE(play.click(Hotspot::Cp4), QStringList{QStringLiteral("picture pic11.rle")});
    QCOMPARE(play.game.state().scene, 10);
    QVERIFY(!play.game.controls().enabled(Hotspot::Cp5));
    QCOMPARE(play.game.controls().hotspots[2], QRect(3360, 1680, 255, 255)); // the power switch
}

void ActionsTest::hintsEndWithTheLastThatApplies_data()
{
    QTest::addColumn<bool>("pencil");
    QTest::addColumn<int>("tapepos");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("said");
    QTest::newRow("nothing yet") << false << 0 << t(u"暗号は綺麗にそろえるとわかりやすいよ（ヒント太郎より）") << 1;
    QTest::newRow("with the pencil") << true << 0 << t(u"お金とか使ってよくやらなかったかい、あれ（ヒント太郎より）") << 2;
    QTest::newRow("with a tape in the deck") << false << 3 << t(u"英語はそのまま日本語に（ヒント太郎より）") << 2;
    QTest::newRow("with both") << true << 1 << t(u"英語はそのまま日本語に（ヒント太郎より）") << 3;
}

void ActionsTest::hintsEndWithTheLastThatApplies()
{
    QFETCH(bool, pencil);
    QFETCH(int, tapepos);
    QFETCH(QString, last);
    QFETCH(int, said);
    Play play(1);
    if (pencil)
        play.game.inventory().reveal(3);
    play.game.state().tapepos = qint16(tapepos);
    const QStringList log = play.click(Hotspot::Cp4);
    QCOMPARE(log.size(), said);
    QCOMPARE(log.last(), QStringLiteral("say ") + last);
}

// The puzzles where an item is used on its place: each does its work once
// armed, and all but the keyhole put the item away again; the item stays in
// the belongings.
void ActionsTest::anItemArmedOnItsSpotDoesItsWork_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<int>("spot");
    QTest::addColumn<int>("item");
    QTest::addColumn<QVariantMap>("before");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QVariantMap>("after");
    QTest::addColumn<bool>("stillArmed");

    const QStringList tapeIn{boxes(u"カセットテープを入れた。"), says(u"カセットテープをいれまちた？")};
    const QStringList keyUsed{says(u"カギを使った"), plays(Sound::Effect)};
    QTest::newRow("the cassette into the audio set") << 5 << 2 << 1 << QVariantMap() << tapeIn << QVariantMap{{"tapepos", 1}} << false;
    QTest::newRow("the cassette again starts the tape over") << 5 << 2 << 1 << QVariantMap{{"tapepos", 3}} << tapeIn << QVariantMap{{"tapepos", 1}} << false;
    QTest::newRow("the desk key in the drawer, which stays shut")
        << 7 << 2 << 7 << QVariantMap() << QStringList({says(u"カギを使った"), boxes(u"カギを使った"), plays(Sound::Effect)})
        << QVariantMap{{"drawerkey", 1}, {"scene", 7}} << false;
    QTest::newRow("the pencil on the indented paper")
        << 8 << 3 << 3 << QVariantMap()
        << QStringList({plays(Sound::Effect), says(u"「火駄理」と言う文字が浮き出てきた"), boxes(u"浮き出た文字をメモ帳の書き込みます"), notes(u"＞＞＞火駄理＜＜＜")})
        << QVariantMap{{"rubbed", 1}} << false;
    QTest::newRow("the matches on the stained paper, and no fire")
        << 8 << 4 << 6 << QVariantMap()
        << QStringList({plays(Sound::Effect), says(u"「９５２３６１４２」と言う数字が浮き出てきた。"), boxes(u"浮き出た数字をメモ帳の書き込みます"), notes(u"＞＞＞９５２３６１４２＜＜＜")})
        << QVariantMap{{"heated", 1}} << false;
    QTest::newRow("the floppy in the drive") << 10 << 4 << 2 << QVariantMap() << QStringList{boxes(u"フロッピーを入れた")} << QVariantMap{{"fdin", 1}} << false;
    QTest::newRow("the safe key in the keyhole") << 9 << 5 << 9 << QVariantMap() << keyUsed << QVariantMap{{"holekey", 1}} << true;
    QTest::newRow("the safe key, still armed, again") << 9 << 5 << 9 << QVariantMap{{"holekey", 1}} << keyUsed << QVariantMap{{"holekey", 1}} << true;
}

void ActionsTest::anItemArmedOnItsSpotDoesItsWork()
{
    QFETCH(int, scene);
    QFETCH(int, spot);
    QFETCH(int, item);
    QFETCH(QVariantMap, before);
    QFETCH(QStringList, log);
    QFETCH(QVariantMap, after);
    QFETCH(bool, stillArmed);
    const std::map<QString, qint16 GameState::*> fields{
        {"scene", &GameState::scene},         {"tapepos", &GameState::tapepos}, {"drawerkey", &GameState::drawerkey},
        {"rubbed", &GameState::rubbed},       {"heated", &GameState::heated},   {"fdin", &GameState::fdin},
        {"holekey", &GameState::holekey},
    };

    Play play(scene);
    for (auto [field, value] : before.asKeyValueRange())
        play.game.state().*fields.at(field) = qint16(value.toInt());
    play.arm(item);
    QCOMPARE(play.click(Hotspot(spot)), log);
    for (auto [field, value] : after.asKeyValueRange())
        QCOMPARE(int(play.game.state().*fields.at(field)), value.toInt());
    QCOMPARE(play.game.selitem(), stillArmed ? item : 0);
    QVERIFY(play.game.inventory().owns(item));
}

void ActionsTest::theTapeSlotTellsWhetherATapeIsIn()
{
    Play play(5);
    QCOMPARE(play.click(Hotspot::Cp2), QStringList{says(u"こっちにはテープが入っていないようだ")});
    play.game.state().tapepos = 1;
    QCOMPARE(play.click(Hotspot::Cp2), QStringList{says(u"さっきテープを入れたところだ。")});
}

void ActionsTest::theTapeDeckWindsBetweenOneAndFour_data()
{
    QTest::addColumn<int>("spot");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("log");
    const QStringList forward{plays(Sound::Tape), says(u"少し早送りしてみた。")};
    const QStringList rewind{plays(Sound::Tape), says(u"少し巻き戻してみた。")};
    const QStringList empty{says(u"テープが入ってないと思いますが・・・。")};
    QTest::newRow("forward") << 2 << 1 << 2 << forward;
    QTest::newRow("forward at the end") << 2 << 4 << 4 << forward;
    QTest::newRow("rewind") << 3 << 3 << 2 << rewind;
    QTest::newRow("rewind at the start") << 3 << 1 << 1 << rewind;
    QTest::newRow("forward with no tape") << 2 << 0 << 0 << empty;
    QTest::newRow("rewind with no tape") << 3 << 0 << 0 << empty;
    QTest::newRow("stop") << 1 << 2 << 2 << QStringList{says(u"（実は無意味な停止ボタンです）")};
}

void ActionsTest::theTapeDeckWindsBetweenOneAndFour()
{
    QFETCH(int, spot);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, log);
    Play play(11);
    play.game.state().tapepos = qint16(from);
    QCOMPARE(play.click(Hotspot(spot)), log);
    QCOMPARE(play.game.state().tapepos, to);
}

void ActionsTest::theTapeDeckPlaysWhatIsAtItsPosition()
{
    Play play(11);
    QCOMPARE(play.click(Hotspot::Cp4), QStringList());
    const char16_t *recordings[] = {u"「今晩は、今夜もＦＭＮ３５局を結んでお送りする・・・・」録音されたラジオ番組が流れてきた。", u"「we wish your merry christmas ....♪♪」っていう歌が流れてきた。", u"「ああ、マイクのテスト中・・・マイクのテスト中・・・」？？？意味不明？"};
    for (int pos = 1; pos <= 3; ++pos) {
        play.game.state().tapepos = qint16(pos);
        QCOMPARE(play.click(Hotspot::Cp4), QStringList{QStringLiteral("say ") + t(recordings[pos - 1])});
    }
    play.game.state().tapepos = 4;
    QCOMPARE(play.click(Hotspot::Cp4), QStringList({plays(Sound::Voice), says(u"????? ?? ????(English)")}));
}

void ActionsTest::theDrawerOpensOnceUnlocked()
{
    Play play(7);
    QCOMPARE(play.click(Hotspot::Cp2), QStringList{says(u"カギがかかっていて開きそうもない")});
    play.game.state().drawerkey = 1;
    QCOMPARE(play.click(Hotspot::Cp2), QStringList({says(u"引き出しが開いた。"), QStringLiteral("picture pic10.rle")}));
    QCOMPARE(play.game.state().scene, 12);
    QCOMPARE(play.game.controls().hotspots[1], QRect(1680, 2040, 1575, 1215)); // where the floppy lies
}

void ActionsTest::thePapersShowTheirWritingOnceBroughtOut()
{
    Play play(8);
    QCOMPARE(play.click(Hotspot::Cp3), QStringList{says(u"なぜかここだけ紙がでこぼこしている")});
    QCOMPARE(play.click(Hotspot::Cp4), QStringList{says(u"なにかの液体がついて乾いたあとがある")});
    play.game.state().rubbed = 1;
    play.game.state().heated = 1;
    QCOMPARE(play.click(Hotspot::Cp3), QStringList{says(u"「火駄理」とよめる")});
    QCOMPARE(play.click(Hotspot::Cp4), QStringList{says(u"「９５２３６１４２」と浮き出ている（どうもミカンのつゆを使ったらしい）")});
}

void ActionsTest::theWordProcessorLoadsFile222()
{
    Play play(6);
    play.click(Hotspot::Cp4);
    Game &game = play.game;
    QCOMPARE(play.click(Hotspot::Cp4), QStringList{says(u"フロッピードライブがある。今は何も入っていないようだ。")});
    play.arm(2);
    QCOMPARE(play.click(Hotspot::Cp4), QStringList{boxes(u"フロッピーを入れた")});
    QCOMPARE(game.state().fdin, 1);

    QCOMPARE(play.click(Hotspot::Cp3), QStringList({QStringLiteral("screen picword.rle"), says(u"ワープロの電源が入った")}));
    QVERIFY(game.controls().cpsShown);
    QVERIFY(game.controls().enabled(Hotspot::Cp5));

    QCOMPARE(play.click(Hotspot::Cp5), QStringList({plays(Sound::Effect), says(u"『ＬＯＡＤ・・・・・ファイル番号を入力して下さい』（下の入力ボックスに半角数字３文字を入力する）"),
                                                    QStringLiteral("entry ")}));
    QVERIFY(game.controls().promptShown);
    QCOMPARE(game.state().inmode, Inmode::FileNumber);

    for (const QString &wrong : {QStringLiteral("２２２"), QStringLiteral("22"), QStringLiteral(" 222")}) {
        game.enterOk(wrong);
        QCOMPARE(play.stage.take(), QStringList());
    }
    game.enterOk(QStringLiteral("222"));
    QCOMPARE(play.stage.take(), QStringList({says(u"何かの文章がロードされた"), boxes(u"この文をメモ帳に書き込みます"),
                                             notes(u"＃＃＃＃文章「２２２」の内容＃＃＃＃                 たこ焼き買う　辛いからし　ラッパの城　　　　　　　　　はるまげどん２　ベーシック　ツナマヨにクリ　　　　　　トマトのキャッツ　のろまなシャーク　")}));
    QVERIFY(game.controls().promptShown);

    game.state().fdin = 0;
    QCOMPARE(play.click(Hotspot::Cp5), QStringList({QStringLiteral("beep"), says(u"LOAD/.....フロッピーデスクが入っていません")}));
}

void ActionsTest::dialsTakeWhatConvertsAndKeepTheirValueOtherwise()
{
    Play play(9);
    Game &game = play.game;
    QCOMPARE(play.click(Hotspot::Cp3), QStringList({says(u"ダイヤル番号を入力できます。＜左＞（１から９９のあいだ。入力したらＯ．ｋ．を押してください）"), QStringLiteral("entry 0")}));
    QCOMPARE(game.state().inmode, Inmode::LeftDial);
    game.enterOk(QStringLiteral("68"));
    game.enterOk(QStringLiteral("abc"));
    QCOMPARE(game.state().dialleft, 68);
    QCOMPARE(play.click(Hotspot::Cp3).last(), QStringLiteral("entry 68"));

    QCOMPARE(play.click(Hotspot::Cp2), QStringList({says(u"ダイヤル番号を入力できます。＜右＞（１から９９のあいだ。入力したらＯ．ｋ．を押してください）"), QStringLiteral("entry 0")}));
    QCOMPARE(game.state().inmode, Inmode::RightDial);
    game.enterOk(QStringLiteral("-7"));
    QCOMPARE(game.state().dialright, -7);
    QCOMPARE(play.click(Hotspot::Cp2).last(), QStringLiteral("entry -7"));
    QCOMPARE(game.state().dialleft, 68);

    QCOMPARE(play.click(Hotspot::Cp1), QStringList{says(u"どうもこれが、宝が入っている物らしい。")});
    QVERIFY(!game.controls().promptShown);
}

void ActionsTest::parseDialAcceptsOnly16BitWholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value"); // -99999 for none
    const int none = -99999;
    QTest::newRow("plain") << "29" << 29;
    QTest::newRow("blanks around") << "  68 " << 68;
    QTest::newRow("plus sign") << "+5" << 5;
    QTest::newRow("minus sign") << "-32768" << -32768;
    QTest::newRow("largest") << "32767" << 32767;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("too large") << "32768" << none;
    QTest::newRow("far too large") << "99999" << none;
    QTest::newRow("many digits") << "123456789012345678901234567890" << none;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("only blanks") << "   " << none;
    QTest::newRow("letters") << "abc" << none;
    // What a Japanese input method types.
    QTest::newRow("full-width digits") << QStringLiteral("６８") << 68;
    QTest::newRow("full-width minus") << QStringLiteral("－７") << -7;
    QTest::newRow("widths mixed, ideographic blanks around") << QStringLiteral("　+２9　") << 29;
    QTest::newRow("full-width, too large") << QStringLiteral("３２７６８") << none;
    QTest::newRow("full-width decimal point") << QStringLiteral("６．８") << none;
    QTest::newRow("blank inside") << "1 2" << none;
    QTest::newRow("sign alone") << "-" << none;
    QTest::newRow("two signs") << "--1" << none;
    QTest::newRow("decimal point") << "6.8" << none;
}

void ActionsTest::parseDialAcceptsOnly16BitWholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    const std::optional<qint16> parsed = parseDial(text);
    QCOMPARE(parsed ? int(*parsed) : -99999, value);
}

void ActionsTest::theSafeOpensWithBothDialsAndTheKey()
{
    Play play(9);
    Game &game = play.game;
    game.state().dialleft = 68;
    game.state().dialright = 29;
    game.controls().promptShown = true;
    QCOMPARE(play.click(Hotspot::Cp4), QStringList{says(u"どうやら開きそうもない。（これをこのまま持ち帰るのはなし）")});
    QVERIFY(!game.controls().promptShown);

    game.state().holekey = 1;
    const QRect safeSpot = game.controls().hotspots[0];
    QCOMPARE(play.click(Hotspot::Cp4), QStringList({says(u"どうやら開きそうもない。（これをこのまま持ち帰るのはなし）"), plays(Sound::Effect),
                                                    says(u"・・・やった！つ、ついに？？？な・・・・ない"), QStringLiteral("picture pic15.rle")}));
    QCOMPARE(game.state().scene, finalScene);
    QCOMPARE(game.controls().hotspots[0], safeSpot);
    QCOMPARE(game.controls().hotspotEnabled, (std::array<bool, 5>{false, false, false, false, false}));
    QVERIFY(!game.controls().seeingEnabled);

    // Nothing but the picture answers now.
    game.lookAround();
    QCOMPARE(game.state().scene, finalScene);
    game.clickPicture();
    QCOMPARE(play.stage.take(), QStringList({says(u"ん？何かありそうだよく調べてみよう"), QStringLiteral("beep")}));
}

void ActionsTest::theKeyholeTellsWhetherItIsUnlocked()
{
    Play play(9);
    QCOMPARE(play.click(Hotspot::Cp5), QStringList{says(u"カギ穴がある")});
    play.game.state().holekey = 1;
    play.game.controls().promptShown = true;
    QCOMPARE(play.click(Hotspot::Cp5), QStringList{says(u"どうやらこのカギは開いたようだ")});
    QVERIFY(!play.game.controls().promptShown);
}

void ActionsTest::theEndingIsWrittenIntoThePadOnEveryDoubleClick()
{
    Play lost(finalScene, false);
    lost.game.doubleClickPicture();
    QCOMPARE(lost.stage.take(), QStringList());

    Play play(finalScene);
    play.game.setSelitem(4);
    const QStringList ending{plays(Sound::Effect), says(u"あっ！！あった！ついにお宝発見！と言うことにして下さい。詳しくはメモ帳を見て下さい。"),
                             notes(u"クリアおめでとうございます。こんな意味不明のゲームをクリアしたあなたはすごい！次のパスワードを付属したメールを作者に送りましょ・・・「muvorisk」じゃ(^^)")};
    play.game.doubleClickPicture();
    QCOMPARE(play.stage.take(), ending);
    play.game.doubleClickPicture();
    QCOMPARE(play.stage.take(), ending);
    QCOMPARE(play.game.selitem(), 4);

    Play elsewhere(5);
    elsewhere.game.doubleClickPicture();
    QCOMPARE(elsewhere.stage.take(), QStringList());
}

void ActionsTest::matchesOnTheBarePictureStartTheFire()
{
    for (int scene : {finalScene, 2}) {
        Play play(scene);
        play.arm(6);
        play.game.clickPicture();
        QCOMPARE(play.stage.take(),
                 QStringList({boxes(u"ちりちり・・・・"), boxes(u"火が引火したようだ"),
                              boxes(u"火が大きくなっていく"), boxes(u"大変だ！！！！"),
                              boxes(u"火事だ！！！！"), boxes(u"お宝が・・・・・"),
                              boxes(u"終了します"), QStringLiteral("end")}));
    }
    // Anything else armed keeps its place; the click only beeps.
    Play play(2);
    play.arm(3);
    play.game.clickPicture();
    QCOMPARE(play.stage.take(), QStringList{QStringLiteral("beep")});
    QCOMPARE(play.game.selitem(), 3);
}

QTEST_GUILESS_MAIN(ActionsTest)
#include "tst_actions.moc"
