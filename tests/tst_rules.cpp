#include "rules/game.h"
#include "rules/layouts.h"
#include "rules/scenes.h"
#include "rules/twips.h"
#include "recorder.h"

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
};

namespace {

void placeIn(Game &game, int scene)
{
    game.state().scene = qint16(scene);
    if (const Placement *row = placementFor(scene))
        apply(*row, game.controls());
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
    QCOMPARE(game.controls().hotspots[0], viewPlacement(1)->spots[0].value());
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
    game.state().scene = qint16(scene);
    if (scene <= 3)
        game.placeview();
    else
        game.placescene();
    QCOMPARE(game.controls().hotspots[spot - 1], place);
}

void RulesTest::scene11KeepsTheSpotOfScene5()
{
    Recorder stage;
    Game game(stage, stage.pad);
    placeIn(game, 5);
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
    placeIn(game, scene);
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

QTEST_GUILESS_MAIN(RulesTest)
#include "tst_rules.moc"
