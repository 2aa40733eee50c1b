#include "rules/game.h"
#include "rules/scenes.h"
#include "rules/twips.h"
#include "recorder.h"
#include "standin.h"

#include <QTest>

// The scene flow, the hotspot places and the dispatch of clicks, without a
// window.
class RulesTest : public QObject
{
    Q_OBJECT

private slots:
    void lookAroundCyclesTheThreeViewsWhereverThePlayerIs();
    void lookAroundResetsWhatThePuzzlesOpened();
    void anArmedItemSurvivesLookAroundAndIsDroppedByTheNextClick();
    void inSceneZeroAClickOnlyDropsTheArmedItem();
    void eachLayoutRowReachesTheHotspots_data();
    void eachLayoutRowReachesTheHotspots();
    void scene11KeepsTheSpotOfScene5();
    void theUpperSpotTakesTheClick_data();
    void theUpperSpotTakesTheClick();
    void twipsRoundEdgesSoTouchingSpotsStillTouch();
    void theSecondPressGoesWhereTheFirstWent_data();
    void theSecondPressGoesWhereTheFirstWent();
    void thePictureAndTheScreenKeepTheirPresses();
};

namespace {

// Where the spots stand before the first Look around.
std::array<QRect, hotspotCount> startPlaces()
{
    std::array<QRect, hotspotCount> places;
    for (int i = 0; i < hotspotCount; ++i)
        places[i] = scene(0).places[i].value();
    return places;
}

// A pixel that meets the spot in the game as it stands.
QPoint pixelOn(const Game &game, Hotspot spot)
{
    const QRect r = twips::toPixels(game.controls().hotspots[int(spot) - 1]);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (game.hitAt(QPoint(x, y)) == Hit{Hit::Spot, spot})
                return QPoint(x, y);
        }
    }
    return QPoint(-1, -1);
}

} // namespace

void RulesTest::lookAroundCyclesTheThreeViewsWhereverThePlayerIs()
{
    Recorder stage;
    Game game(stage, stage.pad);
    game.lookAround();
    game.lookAround();
    game.clickHotspot(Hotspot::Cp1); // from scene 2 into the bookshelf corner
    QCOMPARE(game.state().scene, 6);
    game.lookAround();
    game.lookAround();
    QCOMPARE(stage.only(QStringLiteral("picture")),
             QStringList({"pic1.rle", "pic2.rle", "pic8.rle", "pic3.rle", "pic1.rle"}));
    QCOMPARE(game.state().scene, 1);
    QCOMPARE(game.controls().hotspots[0], scene(1).places[0].value());
    // The message line is emptied on every press.
    QCOMPARE(stage.only(QStringLiteral("say")).count(QString()), 4);
}

void RulesTest::lookAroundResetsWhatThePuzzlesOpened()
{
    Recorder stage;
    Game game(stage, stage.pad);
    Controls &c = game.controls();
    c.picmShown = false;
    c.promptShown = true;
    c.cpsShown = true;
    c.enabled(Hotspot::Cp5) = false;
    game.state().inmode = Inmode::LeftDial;
    game.lookAround();
    QVERIFY(c.picmShown);
    QVERIFY(!c.promptShown);
    QVERIFY(!c.cpsShown);
    QVERIFY(c.enabled(Hotspot::Cp5));
    QCOMPARE(game.state().inmode, Inmode::LeftDial);
}

void RulesTest::anArmedItemSurvivesLookAroundAndIsDroppedByTheNextClick()
{
    Recorder stage;
    Game game(stage, stage.pad);
    game.inventory().reveal(6);
    game.selectItem(6);
    game.useItem();
    game.lookAround();
    QCOMPARE(game.selitem(), 6);
    game.clickHotspot(Hotspot::Cp3); // magazines: no place for matches
    QCOMPARE(game.selitem(), 0);
}

void RulesTest::inSceneZeroAClickOnlyDropsTheArmedItem()
{
    for (Hotspot spot : {Hotspot::Cp1, Hotspot::Cp2, Hotspot::Cp3, Hotspot::Cp4, Hotspot::Cp5}) {
        Recorder stage;
        Game game(stage, stage.pad);
        game.setSelitem(3);
        game.clickHotspot(spot);
        game.doubleClickHotspot(spot);
        QCOMPARE(game.selitem(), 0);
        QVERIFY2(stage.log.isEmpty(), qPrintable(stage.log.join(u'|')));
        QCOMPARE(game.controls().hotspots, startPlaces());
        QCOMPARE(game.state().scene, 0);
    }
}

void RulesTest::eachLayoutRowReachesTheHotspots_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<int>("spot");
    QTest::addColumn<QRect>("place");
    QTest::newRow("view 2, the strip that hides the picture") << 2 << 3 << QRect(1700, 0, 100, 2400);
    QTest::newRow("view 3, the secret spot") << 3 << 5 << QRect(480, 2760, 255, 135);
    QTest::newRow("safe, right dial") << 9 << 2 << QRect(3000, 2160, 500, 375);
    QTest::newRow("drawer, last spot") << 12 << 5 << QRect(360, 960, 1455, 975);
}

void RulesTest::eachLayoutRowReachesTheHotspots()
{
    QFETCH(int, scene);
    QFETCH(int, spot);
    QFETCH(QRect, place);
    Recorder stage;
    Game game(stage, stage.pad);
    game.enterScene(scene);
    if (scene <= viewCount)
        game.placeview();
    else
        game.placescene();
    QCOMPARE(game.controls().hotspots[spot - 1], place);
}

void RulesTest::scene11KeepsTheSpotOfScene5()
{
    Recorder stage;
    Game game(stage, stage.pad);
    putInScene(game, 5);
    game.state().tapepos = 2;
    game.clickHotspot(Hotspot::Cp5); // into the tape deck
    QCOMPARE(game.state().scene, 11);
    QCOMPARE(game.controls().hotspots[4], QRect(1800, 720, 600, 200));

    // Inside the fast-forward spot, but under the left-over spot 5: nothing
    // but the finishing step runs.
    stage.take();
    game.setSelitem(1);
    const Hit hit = game.hitAt(twips::toPixels(QPoint(2000, 800)));
    QCOMPARE(hit, (Hit{Hit::Spot, Hotspot::Cp5}));
    game.clickHotspot(hit.spot);
    QVERIFY(stage.log.isEmpty());
    QCOMPARE(game.state().tapepos, 2);
    QCOMPARE(game.selitem(), 0);
}

void RulesTest::theUpperSpotTakesTheClick_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<QPoint>("at");       // twips
    QTest::addColumn<bool>("screenShown");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("spot");
    QTest::newRow("safe: right dial inside the safe") << 9 << QPoint(3200, 2300) << false << int(Hit::Spot) << 2;
    QTest::newRow("safe: keyhole inside the safe") << 9 << QPoint(2250, 2250) << false << int(Hit::Spot) << 5;
    QTest::newRow("safe: the body itself") << 9 << QPoint(1000, 500) << false << int(Hit::Spot) << 1;
    QTest::newRow("safe: outside every spot") << 9 << QPoint(100, 3400) << false << int(Hit::Picture) << 1;
    QTest::newRow("audio set: spot 5 over spot 2") << 5 << QPoint(2000, 800) << false << int(Hit::Spot) << 5;
    QTest::newRow("word processor: LOAD over the screen") << 10 << QPoint(1200, 1750) << true << int(Hit::Spot) << 5;
    QTest::newRow("word processor: the screen swallows") << 10 << QPoint(700, 400) << true << int(Hit::Screen) << 1;
}

void RulesTest::theUpperSpotTakesTheClick()
{
    QFETCH(int, scene);
    QFETCH(QPoint, at);
    QFETCH(bool, screenShown);
    QFETCH(int, kind);
    QFETCH(int, spot);
    Recorder stage;
    Game game(stage, stage.pad);
    putInScene(game, scene);
    game.controls().cpsShown = screenShown;
    game.controls().cpsSize = QSize(164, 115);
    const Hit hit = game.hitAt(twips::toPixels(at));
    QCOMPARE(int(hit.kind), kind);
    if (hit.kind == Hit::Spot)
        QCOMPARE(int(hit.spot), spot);
}

void RulesTest::twipsRoundEdgesSoTouchingSpotsStillTouch()
{
    const QRect left = twips::toPixels(QRect(600, 600, 1095, 1215));
    const QRect right = twips::toPixels(QRect(1695, 600, 975, 1215));
    QCOMPARE(left.right() + 1, right.left());
    QCOMPARE(twips::toPixels(QRect(240, 120, 4815, 3615)), QRect(16, 8, 321, 241));
}

// Every spot whose click moves the scene on, switches spots off or covers the
// picture, double-clicked: the second press must not land on what the first
// one put there.
void RulesTest::theSecondPressGoesWhereTheFirstWent_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<int>("spot");
    QTest::addColumn<int>("sceneAfter");
    QTest::addColumn<QStringList>("secondPress");
    const QStringList nothing;
    QTest::newRow("view 1 to the audio set") << 1 << 1 << 5 << nothing;
    QTest::newRow("view 1 to the memo pad corner") << 1 << 2 << 4 << nothing;
    QTest::newRow("view 2 to the bookshelf") << 2 << 1 << 6 << nothing;
    QTest::newRow("view 2 to the papers") << 2 << 2 << 8 << nothing;
    QTest::newRow("view 2, looking behind") << 2 << 3 << 2 << nothing;
    QTest::newRow("view 2 to the desk, whose spot 4 knows a double click")
        << 2 << 4 << 7 << QStringList{says(u"もっと置くまで調べるか・・・・あっ！！！！ラブレター発見（中身は今のとこみれません）")};
    QTest::newRow("view 2 to the audio set") << 2 << 5 << 5 << nothing;
    QTest::newRow("view 3 to the safe, by the double click itself") << 3 << 1 << 9 << QStringList{QStringLiteral("picture pic14.rle")};
    QTest::newRow("audio set to the tape deck") << 5 << 5 << 11 << nothing;
    QTest::newRow("bookshelf to the word processor") << 6 << 4 << 10 << nothing;
    QTest::newRow("desk to the open drawer") << 7 << 2 << 12 << nothing;
    QTest::newRow("the safe opens and every spot goes off") << 9 << 4 << 13 << nothing;
    QTest::newRow("the word processor's screen comes on") << 10 << 3 << 10 << nothing;
}

void RulesTest::theSecondPressGoesWhereTheFirstWent()
{
    QFETCH(int, scene);
    QFETCH(int, spot);
    QFETCH(int, sceneAfter);
    QFETCH(QStringList, secondPress);
    Recorder stage;
    Game game(stage, stage.pad);
    putInScene(game, scene);
    // Every lock undone and the pad found, so that a stray second press shows.
    GameState &s = game.state();
    s.drawerkey = 1;
    s.dialleft = 68;
    s.dialright = 29;
    s.holekey = 1;
    game.controls().memoFound = true;

    const QPoint pixel = pixelOn(game, Hotspot(spot));
    QVERIFY(pixel.x() >= 0);
    game.clickAt(pixel);
    stage.take();
    game.doubleClickAt(pixel);
    QCOMPARE(stage.take(), secondPress);
    QCOMPARE(game.state().scene, sceneAfter);
}

void RulesTest::thePictureAndTheScreenKeepTheirPresses()
{
    Recorder stage;
    Game game(stage, stage.pad);
    putInScene(game, 13);
    stage.take();
    game.controls().hotspotEnabled.fill(false);
    game.controls().memoFound = true;
    const QPoint bare = twips::toPixels(QPoint(1000, 1000));
    game.clickAt(bare);
    game.doubleClickAt(bare);
    QCOMPARE(stage.take(), QStringList({says(u"ん？何かありそうだよく調べてみよう"), QStringLiteral("beep"),
                                        plays(Sound::Effect),
                                        says(u"あっ！！あった！ついにお宝発見！と言うことにして下さい。詳しくはメモ帳を見て下さい。"),
                                        QStringLiteral("memo ") + QString::fromUtf16(u"クリアおめでとうございます。こんな意味不明のゲームをクリアしたあなたはすごい！次のパスワードを付属したメールを作者に送りましょ・・・「muvorisk」じゃ(^^)")}));

    // The word processor's screen swallows both presses, armed matches too.
    putInScene(game, 10);
    stage.take();
    game.controls().cpsShown = true;
    game.controls().cpsSize = QSize(164, 115);
    game.setSelitem(6);
    const QPoint screen = twips::toPixels(QPoint(700, 400));
    game.clickAt(screen);
    game.doubleClickAt(screen);
    QCOMPARE(stage.take(), QStringList());
    QCOMPARE(game.selitem(), 6);
}

QTEST_GUILESS_MAIN(RulesTest)
#include "tst_rules.moc"
