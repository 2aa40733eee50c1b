#include "windows/views/help.h"
#include "windows/views/mainwindow.h"
#include "windows/desktop/settings.h"
#include "windows/views/settingsmenu.h"
#include "windows/viewcontrol.h"
#include "gamewindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

// Help and About on the real windows, offscreen: opened by F1 and the
// settings menu, telling what a player looks for, in the game's language
// and at its zoom, and changing nothing in the game.
class HelpTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void f1AndTheMenuOpenItAndItChangesNothing();
    void itTellsTheKeysTheFilesTheVersionAndTheLicences_data();
    void itTellsTheKeysTheFilesTheVersionAndTheLicences();
    void itFollowsTheZoom();
    void aboutQtIsOneButtonAway();
    void theManualListsTheSettingsMenuAsItIs();

private:
    QWidget *helpWindow() const { return m_play->assembly().help().window(); }
    QString shownText() const
    {
        return helpWindow()->findChild<QTextEdit *>(QStringLiteral("helpText"))->toPlainText();
    }

    GameWindow *m_play = nullptr;
};

namespace {

bool activate(QWidget *window)
{
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// One entry of the list in the manual page's SETTINGS: the menu's words it
// shows in bold, and, for an entry of its own, the English it gives them.
struct ManualEntry
{
    QStringList bold;
    QString english;
};

QList<ManualEntry> manualSettings()
{
    QFile file(QStringLiteral(KOLVANE_MANUAL));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString page = QString::fromUtf8(file.readAll());
    const qsizetype start = page.indexOf(u"\n.SH SETTINGS\n");
    const QStringList lines = page.mid(start, page.indexOf(u"\n.SH ", start + 1) - start).split(u'\n');
    // A macro's words, quoted or not; .BR sets every other one in bold.
    static const QRegularExpression word(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    static const QRegularExpression inBrackets(QStringLiteral("^\\(([^)]*)\\)"));
    QList<ManualEntry> entries;
    for (qsizetype i = 0; i + 2 < lines.size(); ++i) {
        if (lines[i] != u".TP")
            continue;
        ManualEntry entry;
        const QString &head = lines[i + 1];
        if (head.startsWith(u".B ")) {
            entry.bold << head.mid(3).remove(u'"');
            entry.english = inBrackets.match(lines[i + 2]).captured(1);
        } else if (head.startsWith(u".BR ")) {
            auto words = word.globalMatch(head.mid(4));
            for (bool bold = true; words.hasNext(); bold = !bold) {
                const QRegularExpressionMatch w = words.next();
                if (bold)
                    entry.bold << (w.capturedStart(1) >= 0 ? w.captured(1) : w.captured(2));
            }
        }
        entries << entry;
    }
    return entries;
}

// What the manual calls a menu entry: its words before a remark the menu
// adds, in brackets or after a colon, such as the volume it stands at.
QString manualName(const QString &text, const QString &language)
{
    static const QRegularExpression japanese(QStringLiteral("[（：]"));
    static const QRegularExpression english(QStringLiteral(" \\(|: "));
    return text.section(language == u"en" ? english : japanese, 0, 0);
}

// The top of the settings menu as it reads in the language.
QStringList menuTexts(SettingsMenu *menu, const QString &language)
{
    menu->setLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << manualName(action->text(), language);
    }
    return texts;
}

} // namespace

void HelpTest::init()
{
    m_play = new GameWindow;
    QVERIFY(m_play->exposed());
}

void HelpTest::cleanup()
{
    delete m_play;
}

void HelpTest::f1AndTheMenuOpenItAndItChangesNothing()
{
    MainWindow &window = m_play->window();
    m_play->lookAround();
    m_play->click(2);
    const QString line = m_play->message();
    const int scene = m_play->scene();

    QVERIFY(activate(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    QVERIFY(helpWindow() && helpWindow()->isVisible());
    QVERIFY(helpWindow()->isModal());
    QVERIFY(activate(helpWindow()));
    // A screen reader reads it line by line, where the arrows take the caret.
    auto *text = helpWindow()->findChild<QTextEdit *>(QStringLiteral("helpText"));
    QCOMPARE(QApplication::focusWidget(), text);
    const int top = text->textCursor().position();
    QTest::keyClick(text, Qt::Key_Down);
    QVERIFY(text->textCursor().position() > top);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!helpWindow()->isVisible());

    QAction *choice = m_play->assembly().help().action();
    QVERIFY(m_play->assembly().settingsMenu()->actions().contains(choice));
    QCOMPARE(choice->shortcut(), QKeySequence(Qt::Key_F1));
    choice->trigger();
    QVERIFY(helpWindow()->isVisible());
    QTest::mouseClick(helpWindow()->findChild<QPushButton *>(QStringLiteral("helpClose")), Qt::LeftButton);
    QVERIFY(!helpWindow()->isVisible());

    QCOMPARE(m_play->message(), line);
    QCOMPARE(m_play->scene(), scene);
    QVERIFY(m_play->exits().isEmpty());
}

void HelpTest::itTellsTheKeysTheFilesTheVersionAndTheLicences_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("told");

    const QStringList everywhere{"F2", "F3", "F4", "Ctrl+Q", "Esc", "?", "L", "F1", "F10", "F11", "Ctrl+1", "Ctrl++", "Ctrl+0",
                                 "Shift+Enter", "Page Up", "MIT", "CC0 1.0", KOLVANE_VERSION, QString::fromLatin1(qVersion()),
                                 // A game pad's buttons, named as on an Xbox pad while none has come.
                                 "A", "B", "X", "Y", "RB", "LB", "LT, RT"};
    QTest::newRow("Japanese") << "ja"
                              << (everywhere + QStringList{"見回す", "ヒント", "メッセージの履歴", "音量と消音", "ライセンス",
                                                           "ゲームパッド", "十字ボタン", "メニュー", "ビュー"});
    QTest::newRow("English") << "en"
                             << (everywhere + QStringList{"Look around", "hint", "message history", "volume and mute", "licence",
                                                          "Game pads", "D-pad", "Menu", "View"});
}

void HelpTest::itTellsTheKeysTheFilesTheVersionAndTheLicences()
{
    QFETCH(QString, language);
    QFETCH(QStringList, told);
    m_play->assembly().settingsMenu()->setLanguage(language);
    m_play->assembly().help().open();

    const QString text = shownText();
    for (const QString &words : told)
        QVERIFY2(text.contains(words), qPrintable(words + QStringLiteral(" is not in:\n") + text));
    // Where this very game keeps the memo and the settings.
    QVERIFY2(text.contains(m_play->folder().path(QStringLiteral("kolvamemo.txt"))), qPrintable(text));
    QVERIFY2(text.contains(Settings::fileName()), qPrintable(text));
    QCOMPARE(helpWindow()->windowTitle(), language == u"en" ? QStringLiteral("Help") : QStringLiteral("ヘルプ"));
}

void HelpTest::itFollowsTheZoom()
{
    Help &help = m_play->assembly().help();
    m_play->view().chooseZoom(1);
    help.open();
    const QSize atOne = helpWindow()->size();
    auto *text = helpWindow()->findChild<QTextEdit *>(QStringLiteral("helpText"));
    const int pixelsAtOne = QFontInfo(text->font()).pixelSize();
    helpWindow()->close();

    m_play->view().chooseZoom(3);
    help.open();
    QCOMPARE(helpWindow()->size(), atOne * 3);
    QCOMPARE(QFontInfo(text->font()).pixelSize(), pixelsAtOne * 3);
}

void HelpTest::aboutQtIsOneButtonAway()
{
    m_play->assembly().help().open();
    QTest::mouseClick(helpWindow()->findChild<QPushButton *>(QStringLiteral("aboutQt")), Qt::LeftButton);
    QCOMPARE(m_play->boxes().titles.size(), 1);
    QVERIFY2(m_play->boxes().texts.constFirst().contains(QLatin1String("Qt")), qPrintable(m_play->boxes().texts.constFirst()));
    QVERIFY(helpWindow()->isVisible());
}

// The manual page's SETTINGS lists the menu in its order, each entry by the
// words it shows in Japanese, and an entry of its own by its English ones
// too; every check mark of a setting's row has an entry of its own there.
// What an entry does is told in the page alone.
void HelpTest::theManualListsTheSettingsMenuAsItIs()
{
    SettingsMenu *menu = m_play->assembly().settingsMenu();
    const QStringList english = menuTexts(menu, QStringLiteral("en"));
    const QStringList japanese = menuTexts(menu, QStringLiteral("ja"));
    QCOMPARE(english.size(), japanese.size());
    QVERIFY(english != japanese);

    const QList<ManualEntry> entries = manualSettings();
    QVERIFY2(!entries.isEmpty(), KOLVANE_MANUAL);
    QList<qsizetype> told;  // the menu's entries that have one of their own in the page
    qsizetype last = -1;
    for (const ManualEntry &entry : entries) {
        for (const QString &bold : entry.bold) {
            const qsizetype at = japanese.indexOf(bold);
            QVERIFY2(at >= 0, qPrintable(bold + QStringLiteral(" is no entry of the menu: ") + japanese.join(u'|')));
            QVERIFY2(at > last, qPrintable(bold + QStringLiteral(" is out of the menu's order")));
            last = at;
            if (entry.bold.size() == 1 && !entry.english.isEmpty()) {
                QCOMPARE(entry.english, english.at(at));
                told << at;
            }
        }
    }
    for (const Setting &row : settingRows()) {
        if (row.menu == Setting::NotInMenu)
            continue;
        const auto *action = menu->findChild<QAction *>(QLatin1StringView(row.objectName));
        QVERIFY(action);
        const qsizetype at = japanese.indexOf(manualName(action->text(), QStringLiteral("ja")));
        QVERIFY2(told.contains(at), qPrintable(action->text() + QStringLiteral(" has no entry of its own")));
    }
}

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
