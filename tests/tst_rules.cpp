/*
 * Drives a Game over a Recorder stage with no window, checking scene changes, hotspot rectangles,
 * puzzle flags and the armed item after clicks, Look around presses and walks into scenes. Each
 * test builds its own Recorder and Game, so no state carries from one test to the next. The
 * Recorder's log holds what the game asked the stage to do: only() filters it by kind, and take()
 * empties it before a step whose output alone is checked.
 */
#include "rules/game.h"
#include "rules/scenes.h"
#include "recorder.h"

#include <QTest>

// The scene flow, the hotspot places and the dispatch of clicks, without a
// window. Which spot a click meets is the view's business (tst_mainwindow).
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
};

namespace {

// Where the spots stand before the first Look around.
std::array<QRect, hotspotCount> startPlaces()
{
    // Copies scene 0's place for every spot; value() assumes each of them is set in scene 0.
    std::array<QRect, hotspotCount> places;
    for (int i = 0; i < hotspotCount; ++i)
        places[i] = scene(0).places[i].value();
    return places;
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
    // Trace: two presses show pic1 and pic2, the click shows the corner as pic8, then the presses
    // from scene 6 go on to pic3 and back to pic1. The cycle goes on from view 2, where the corner
    // was entered, instead of starting again at view 1.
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
    // Each flag is set opposite to what Look around leaves, so the checks below can only pass if
    // it resets them.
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
    // The dial input mode is not a puzzle flag and survives the press.
    QCOMPARE(game.state().inmode, Inmode::LeftDial);
}

void RulesTest::anArmedItemSurvivesLookAroundAndIsDroppedByTheNextClick()
{
    Recorder stage;
    Game game(stage, stage.pad);
    game.inventory().reveal(6);
    game.selectItem(6);
    // useItem arms the revealed and selected item; the next checks show it is still armed after
    // the scene changes.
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
        // Scene 0 has no actions, so nothing at all reaches the stage, not even an emptied
        // message.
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
    // Spots are numbered from 1 in these rows; the test reads hotspots[spot - 1].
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
    game.walkInto(scene);
    QCOMPARE(game.controls().hotspots[spot - 1], place);
}

void RulesTest::scene11KeepsTheSpotOfScene5()
{
    Recorder stage;
    Game game(stage, stage.pad);
    game.walkInto(5);
    // The tape position is set first so the check after the second click can show it did not move.
    game.state().tapepos = 2;
    game.clickHotspot(Hotspot::Cp5); // into the tape deck
    QCOMPARE(game.state().scene, 11);
    QCOMPARE(game.controls().hotspots[4], QRect(1800, 720, 600, 200));

    // The left-over spot 5 has nothing to do here: only the finishing step
    // runs.
    stage.take();
    game.setSelitem(1);
    // With item 1 armed, the click only drops it: the log stays empty and tapepos stays at 2.
    game.clickHotspot(Hotspot::Cp5);
    QVERIFY(stage.log.isEmpty());
    QCOMPARE(game.state().tapepos, 2);
    QCOMPARE(game.selitem(), 0);
}

QTEST_GUILESS_MAIN(RulesTest)
#include "tst_rules.moc"
