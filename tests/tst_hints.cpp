#include "rules/actions.h"
#include "rules/game.h"
#include "rules/hints.h"
#include "rules/scenes.h"
#include "catalogue.h"
#include "recorder.h"

#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <cstring>
#include <map>

// The hints, read from the rules alone: a player who does exactly what the
// last grade says finds the treasure from wherever the game stands, never by
// way of the fire, and the first grade gives nothing away.
class HintsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void aFollowerOfTheLastGradeFindsTheTreasureFromTheStart();
    void aFollowerFindsTheTreasureFromRandomlyWanderedStates();
    void askingChangesNothingAndTheGradesStartAgainOnProgress();
    void matchesInHandArePutAwayUnlessTheyAreUsedHere_data();
    void matchesInHandArePutAwayUnlessTheyAreUsedHere();
    void theWrongCloseUpIsLeftByLookingAround();
    void aSafeOpenedWithoutThePadSaysToStartAgain();
    void theFirstGradeNamesNeitherTheNumberNorTheThingToUse_data();
    void theFirstGradeNamesNeitherTheNumberNorTheThingToUse();

private:
    QHash<QString, QString> m_english; // the hints' English, by their Japanese
};

namespace {

// The most hints a follower needs, from any state, to the treasure.
constexpr int followerBound = 60;

struct Play
{
    Recorder stage;
    Game game{stage, stage.pad};

    bool burnt() const { return stage.log.contains(QStringLiteral("end")); }
    bool armed(Item item) const { return game.selitem() == slotOf(item); }
};

// One move as the player makes it on the windows; a move the windows would
// not let the player make fails the test.
void perform(Game &game, const Move &move)
{
    const Controls &c = game.controls();
    switch (move.kind) {
    case Move::LookAround:
        QVERIFY(c.seeingEnabled);
        game.lookAround();
        break;
    case Move::Click:
    case Move::DoubleClick:
        QVERIFY(c.picmShown);
        QVERIFY(c.hotspotEnabled[int(move.spot) - 1]);
        game.clickHotspot(move.spot);
        if (move.kind == Move::DoubleClick)
            game.doubleClickHotspot(move.spot);
        break;
    case Move::Use:
        QVERIFY(game.inventory().owns(slotOf(move.item)));
        game.selectItem(slotOf(move.item));
        game.useItem();
        break;
    case Move::Enter:
        QVERIFY(c.promptShown);
        game.enterOk(QString::fromLatin1(move.entry));
        break;
    case Move::PutAway:
        game.backFromItems();
        break;
    case Move::DoubleClickPicture:
        QVERIFY(c.picmShown);
        game.clickPicture();
        game.doubleClickPicture();
        break;
    case Move::OpenMemo:
        break;
    case Move::Quit:
        QFAIL("the hint says to give up");
    }
}

// Asks until the last grade and does what it says, until the treasure is
// found; the number of hints it took, or -1.
int follow(Play &play)
{
    Hints hints;
    for (int steps = 0; steps <= followerBound; ++steps) {
        const Advice advice = advise(Situation::of(play.game));
        if (advice.goal->goal == Goal::Finished)
            return steps;
        QString said;
        while (hints.grade() != Grade::Exact || said.isEmpty())
            said = hints.ask(play.game);
        if (!said.endsWith(QString::fromUtf8(advice.exact))) {
            qWarning() << "said" << said << "for" << advice.exact;
            return -1;
        }
        for (const Move &move : advice.moveList()) {
            perform(play.game, move);
            if (QTest::currentTestFailed() || play.burnt())
                return -1;
        }
    }
    return -1;
}

// Would this click open the safe before the pad is found, where nothing
// leads on but quitting?
bool opensTheSafeWithoutThePad(const Game &game, Hotspot spot)
{
    const GameState &s = game.state();
    return s.scene == 9 && spot == Hotspot::Cp4 && !game.controls().memoFound && s.dialleft == leftDialOpens
           && s.dialright == rightDialOpens && s.holekey == 1;
}

// One thing a player could do on the windows, picked at random: never the
// click on the bare picture with the matches in hand, and never the opening
// of the safe that leaves no way to the ending.
void wander(Game &game, QRandomGenerator &random)
{
    static const QStringList entries{"68", "29", "222", "1", "99", "-5", "abc", ""};
    const Controls &c = game.controls();
    const bool matchesInHand = game.selitem() == slotOf(Item::Matches);
    switch (random.bounded(8)) {
    case 0:
        game.lookAround();
        break;
    case 1:
    case 2: {
        const Hotspot spot = Hotspot(random.bounded(1, hotspotCount + 1));
        if (!c.picmShown || !c.hotspotEnabled[int(spot) - 1] || opensTheSafeWithoutThePad(game, spot))
            break;
        game.clickHotspot(spot);
        if (random.bounded(4) == 0)
            game.doubleClickHotspot(spot);
        break;
    }
    case 3: {
        const int slot = random.bounded(1, itemCount + 1);
        if (game.inventory().owns(slot)) {
            game.selectItem(slot);
            game.useItem();
        }
        break;
    }
    case 4:
        game.backFromItems();
        break;
    case 5:
        if (c.picmShown && !matchesInHand) {
            game.clickPicture();
            if (random.bounded(2) == 0)
                game.doubleClickPicture();
        }
        break;
    default:
        if (c.promptShown)
            game.enterOk(entries.at(random.bounded(entries.size())));
        break;
    }
}

} // namespace

void HintsTest::initTestCase()
{
    QString error;
    for (const CatalogueEntry &entry : readCatalogue(QStringLiteral(KOLVANE_CATALOGUES "/kolvane_en.ts"), &error)) {
        if (entry.context == u"Hints")
            m_english.insert(entry.source, entry.translation);
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void HintsTest::aFollowerOfTheLastGradeFindsTheTreasureFromTheStart()
{
    Play play;
    const int steps = follow(play);
    QVERIFY2(steps >= 0, qPrintable(play.stage.log.join(u'\n')));
    QVERIFY(play.game.learnt().ended);
    QVERIFY(!play.burnt());
    QCOMPARE(play.game.state().scene, finalScene);
    qInfo("from the start: %d hints", steps);
}

void HintsTest::aFollowerFindsTheTreasureFromRandomlyWanderedStates()
{
    constexpr quint32 games = 2000;
    int most = 0;
    for (quint32 seed = 1; seed <= games; ++seed) {
        QRandomGenerator random(seed);
        Play play;
        const int wandering = random.bounded(50, 500);
        for (int i = 0; i < wandering; ++i)
            wander(play.game, random);
        QVERIFY2(!play.burnt(), "the wandering itself never lights a match");
        const int steps = follow(play);
        QVERIFY2(steps >= 0, qPrintable(QStringLiteral("seed %1: the follower did not find the treasure in %2 hints, in scene %3")
                                            .arg(seed).arg(followerBound).arg(play.game.state().scene)));
        QVERIFY(play.game.learnt().ended);
        most = std::max(most, steps);
    }
    qInfo("from %u wandered states: at most %d hints (bound %d)", games, most, followerBound);
}

void HintsTest::askingChangesNothingAndTheGradesStartAgainOnProgress()
{
    Play play;
    play.game.lookAround();
    play.game.clickHotspot(Hotspot::Cp2); // the low cupboard, the pad not yet taken
    play.stage.take();
    const GameState before = play.game.state();
    const Controls controls = play.game.controls();

    Hints hints;
    const GoalRow &pad = goalTable()[int(Goal::MemoPad)];
    const QStringList said{hints.ask(play.game), hints.ask(play.game), hints.ask(play.game), hints.ask(play.game)};
    QCOMPARE(said, QStringList({QStringLiteral("ヒント１：") + QString::fromUtf8(pad.text(Grade::Nudge)),
                                QStringLiteral("ヒント２：") + QString::fromUtf8(pad.text(Grade::Pointer)),
                                QStringLiteral("ヒント３：") + QString::fromUtf8(pad.text(Grade::Exact)),
                                QStringLiteral("ヒント３：") + QString::fromUtf8(pad.text(Grade::Exact))}));
    QVERIFY(play.stage.log.isEmpty());
    const GameState &after = play.game.state();
    QVERIFY(std::memcmp(&before, &after, sizeof before) == 0);
    QCOMPARE(play.game.controls().memoFound, controls.memoFound);
    QCOMPARE(play.game.controls().hotspots, controls.hotspots);
    QCOMPARE(play.game.selitem(), 0);

    // Walking about is no progress: the last grade tells the way back.
    play.game.lookAround();
    QVERIFY(hints.ask(play.game).startsWith(QStringLiteral("ヒント３：")));
    QCOMPARE(hints.grade(), Grade::Exact);

    // The pad found, the next goal starts from its nudge.
    play.game.walkInto(4);
    play.game.clickHotspot(Hotspot::Cp1);
    const QString next = hints.ask(play.game);
    QCOMPARE(hints.grade(), Grade::Nudge);
    QCOMPARE(next, QStringLiteral("ヒント１：") + QString::fromUtf8(goalTable()[int(Goal::SafeKey)].text(Grade::Nudge)));
}

void HintsTest::matchesInHandArePutAwayUnlessTheyAreUsedHere_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<bool>("pencilUsed");
    QTest::addColumn<int>("due");
    // Everything before the papers done; the stain still to be heated.
    QTest::newRow("at the stain, its turn") << 8 << true << int(Goal::HeatPaper);
    QTest::newRow("at the stain, the pencil's turn") << 8 << false << int(Goal::PutMatchesAway);
    QTest::newRow("in a view") << 2 << true << int(Goal::PutMatchesAway);
    QTest::newRow("at the safe") << 9 << true << int(Goal::PutMatchesAway);
    QTest::newRow("at the opened safe") << int(finalScene) << true << int(Goal::PutMatchesAway);
}

void HintsTest::matchesInHandArePutAwayUnlessTheyAreUsedHere()
{
    QFETCH(int, scene);
    QFETCH(bool, pencilUsed);
    QFETCH(int, due);
    Play play;
    Game &game = play.game;
    game.controls().memoFound = true;
    game.walkInto(9); // the safe found, by way of the loaded file
    game.walkInto(scene);
    for (Item item : {Item::SafeKey, Item::Cassette, Item::Pencil, Item::Matches})
        game.inventory().reveal(slotOf(item));
    game.state().rubbed = pencilUsed;
    if (scene == finalScene)
        game.state() = {0, finalScene, Inmode::None, 1, 1, 1, 4, 1, leftDialOpens, rightDialOpens, 1};
    game.selectItem(slotOf(Item::Matches));
    game.useItem();

    const Advice advice = advise(Situation::of(game));
    QCOMPARE(int(advice.goal->goal), due);
    // No move of the advice meets the bare picture with the matches in hand.
    for (const Move &move : advice.moveList())
        QVERIFY(move.kind != Move::DoubleClickPicture);
}

void HintsTest::theWrongCloseUpIsLeftByLookingAround()
{
    Play play;
    play.game.controls().memoFound = true;
    for (Item item : {Item::SafeKey, Item::Cassette})
        play.game.inventory().reveal(slotOf(item));
    play.game.walkInto(11); // the tape deck, with the desk key still on the desk
    const Advice advice = advise(Situation::of(play.game));
    QCOMPARE(advice.goal->goal, Goal::DeskKey);
    QCOMPARE(advice.moveList().size(), std::size_t(1));
    QCOMPARE(advice.moveList().front().kind, Move::LookAround);
    QCOMPARE(QString::fromUtf8(advice.exact), QStringLiteral("机のある壁の方を向くまで、「見回す」を押して下さい。"));

    // Facing the desk, the way goes on to it.
    while (play.game.state().scene != 2)
        play.game.lookAround();
    const Advice there = advise(Situation::of(play.game));
    QCOMPARE(there.moveList().front().kind, Move::Click);
    QCOMPARE(there.moveList().front().spot, Hotspot::Cp4);
}

void HintsTest::aSafeOpenedWithoutThePadSaysToStartAgain()
{
    Play play;
    play.game.walkInto(9);
    play.game.state().dialleft = leftDialOpens;
    play.game.state().dialright = rightDialOpens;
    play.game.state().holekey = 1;
    play.game.clickHotspot(Hotspot::Cp4);
    QCOMPARE(play.game.state().scene, finalScene);
    const Advice advice = advise(Situation::of(play.game));
    QCOMPARE(advice.goal->goal, Goal::NoWayOn);
    QCOMPARE(advice.moveList().front().kind, Move::Quit);
}

void HintsTest::theFirstGradeNamesNeitherTheNumberNorTheThingToUse_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("answers"); // in Japanese and in English

    // What each item is called, however the game or a hint may call it.
    const std::map<Item, QStringList> names{
        {Item::DeskKey, {"かぎ", "カギ", "鍵", "key"}},
        {Item::SafeKey, {"かぎ", "カギ", "鍵", "key"}},
        {Item::Floppy, {"フロッピー", "floppy", "disk"}},
        {Item::Pencil, {"えんぴつ", "鉛筆", "pencil"}},
        {Item::Matches, {"マッチ", "match"}},
        {Item::Cassette, {"カセット", "テープ", "cassette", "tape"}},
    };
    for (const GoalRow &row : goalTable()) {
        QStringList answers;
        for (const Move &move : row.moveList()) {
            if (move.kind == Move::Use)
                answers << names.at(move.item);
            if (move.kind == Move::Enter)
                answers << QString::fromLatin1(move.entry);
        }
        QTest::newRow(qPrintable(QString::fromUtf8(row.text(Grade::Exact)).left(12))) << int(&row - goalTable().data()) << answers;
    }
}

void HintsTest::theFirstGradeNamesNeitherTheNumberNorTheThingToUse()
{
    QFETCH(int, row);
    QFETCH(QStringList, answers);
    const GoalRow &goal = goalTable()[row];
    const QString japanese = QString::fromUtf8(goal.text(Grade::Nudge));
    const QString english = m_english.value(japanese);
    QVERIFY2(!english.isEmpty(), qPrintable(japanese + QStringLiteral(" has no English")));
    // No number at all, in either width.
    static const QRegularExpression digit(QStringLiteral("[0-9０-９]"));
    for (const QString &nudge : {japanese, english}) {
        QVERIFY2(!nudge.contains(digit), qPrintable(nudge));
        for (const QString &answer : std::as_const(answers))
            QVERIFY2(!nudge.contains(answer, Qt::CaseInsensitive), qPrintable(nudge + QStringLiteral(" names ") + answer));
    }
    // Nor does the pointer give the number away: it says where to find it.
    const QString pointer = QString::fromUtf8(goal.text(Grade::Pointer));
    QVERIFY2(!pointer.contains(digit), qPrintable(pointer));
}

QTEST_GUILESS_MAIN(HintsTest)
#include "tst_hints.moc"
