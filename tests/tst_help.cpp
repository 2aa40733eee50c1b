#include "windows/views/help.h"
#include "windows/views/mainwindow.h"
#include "windows/desktop/settings.h"
#include "windows/views/settingsmenu.h"
#include "windows/viewcontrol.h"
#include "gamewindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QFontInfo>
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

    const QStringList everywhere{"F2", "F3", "F4", "Ctrl+Q", "Esc", "L", "F1", "F10", "F11", "Ctrl+1", "Shift+Enter", "MIT", "CC0 1.0", KOLVANE_VERSION,
                                 QString::fromLatin1(qVersion())};
    QTest::newRow("Japanese") << "ja"
                              << (everywhere + QStringList{"見回す", "メッセージの履歴", "音量と消音", "ライセンス"});
    QTest::newRow("English") << "en"
                             << (everywhere + QStringList{"Look around", "message history", "volume and mute", "licence"});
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

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
