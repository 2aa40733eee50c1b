/*
 * Checks with Qt Test how the game picks and shows its language: the pure choosing functions, Qt's
 * own message-box buttons, a switch of language in the middle of a game, and a whole winning game
 * played in English. Table-driven cases feed chooseLanguage, codeNamedBy and languagesInWords
 * directly, while the later tests drive a real GameWindow by clicks and key presses. Every test
 * starts in Japanese, and the settings the game saves go to a temporary folder set up once before
 * any test.
 */
#include "windows/views/itemswindow.h"
#include "windows/desktop/language.h"
#include "windows/views/mainwindow.h"
#include "windows/views/settingsmenu.h"
#include "windows/views/memowindow.h"
#include "gamewindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The game in the player's language: which one, Qt's own buttons, a change
// while playing, and a whole game in English on the real windows.
class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any window exists, so every Settings save and load in this run goes to the
    // temporary folder.
    void initTestCase();
    // Runs before each test, so an English switch in one test cannot leak into the next.
    void init();

    void theFirstChoiceNamingALanguageOfTheGameWins_data();
    void theFirstChoiceNamingALanguageOfTheGameWins();
    void aDesktopLanguageNamesTheLanguageAsSpokenInItsCountryFirst_data();
    void aDesktopLanguageNamesTheLanguageAsSpokenInItsCountryFirst();
    void theHelpNamesTheLanguagesInTheGamesLanguage_data();
    void theHelpNamesTheLanguagesInTheGamesLanguage();
    void aJapaneseBoxHasQtsJapaneseButtons();
    void withoutQtsJapaneseCatalogueTheButtonsStayEnglish();
    void changingTheLanguageWhilePlayingRetranslatesEveryWindowAndKeepsTheGame();
    void theShortestWinningGameInEnglishEndsWithTheEnglishClearParagraph();

private:
    // The settings this test writes go to a folder of its own.
    QTemporaryDir m_config;
};

namespace {

// Strips the mnemonic markers so that "&Retry" gives "Retry" and "いいえ(&N)" gives "いいえ", then sorts
// the texts, because the order of the buttons depends on the platform's style.
QStringList buttonTexts(const QMessageBox &box)
{
    QStringList texts;
    for (const QAbstractButton *b : box.buttons())
        texts << b->text().remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));
    texts.sort();
    return texts;
}

// Finds the entry in the settings menu's language submenu whose data is the given code; callers
// dereference the result unchecked, so a missing entry crashes the test.
QAction *languageChoice(GameWindow &play, const char *language)
{
    const auto menu = play.assembly().settingsMenu()->findChild<QMenu *>(QStringLiteral("languageMenu"));
    for (QAction *action : menu->actions()) {
        if (action->data().toString() == QLatin1String(language))
            return action;
    }
    return nullptr;
}

} // namespace

void LanguageTest::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
}

void LanguageTest::init()
{
    GameWindow::language().use(QStringLiteral("ja"));
}

void LanguageTest::theFirstChoiceNamingALanguageOfTheGameWins_data()
{
    // An empty option or setting stands for none given; the desktop list is read in order and the
    // first language the game has wins.
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("desktop"); // QLocale::uiLanguages() as Qt makes it from the environment
    QTest::addColumn<QString>("language");

    const QString none;
    const QString ja = QStringLiteral("ja");
    const QString en = QStringLiteral("en");
    const QStringList japanese{"ja-JP", "ja-Jpan-JP", "ja"};
    const QStringList english{"en-US", "en-Latn-US", "en"};
    QTest::newRow("LANG=ja_JP.UTF-8") << none << none << japanese << ja;
    QTest::newRow("LANG=en_US.UTF-8") << none << none << english << en;
    // With C, with an empty list, or with only German, nothing matches, so the game falls back to
    // Japanese.
    QTest::newRow("LANG=C, LANG=POSIX") << none << none << QStringList{"C"} << ja;
    QTest::newRow("no language at all") << none << none << QStringList{} << ja;
    QTest::newRow("LANG=de_DE.UTF-8: none the game has") << none << none << QStringList{"de-DE", "de-Latn-DE", "de"} << ja;
    // French comes first but the game lacks it, so the next entry, ja, wins even though en
    // follows.
    QTest::newRow("LANG=de_DE.UTF-8 LANGUAGE=fr:ja:en")
        << none << none << QStringList{"fr", "fr-Latn-FR", "fr-FR", "ja", "ja-Jpan-JP", "ja-JP", "en", "en-Latn-US", "en-US"}
        << ja;
    QTest::newRow("LANG=ja_JP.UTF-8 LANGUAGE=en_GB:ja")
        << none << none << QStringList{"en-GB", "en-Latn-GB", "ja", "ja-Jpan-JP", "ja-JP"} << en;
    QTest::newRow("LANG=C LANGUAGE=en") << none << none << QStringList{"en", "en-Latn-US", "en-US"} << en;
    QTest::newRow("setting en on a Japanese desktop") << none << en << japanese << en;
    QTest::newRow("setting ja on an English desktop") << none << ja << english << ja;
    QTest::newRow("--lang en over setting ja") << en << ja << japanese << en;
    QTest::newRow("--lang ja over setting en") << ja << en << english << ja;
    // An option and a setting naming no language of the game are skipped, not treated as errors,
    // so the desktop list decides.
    QTest::newRow("unknown option and setting: the desktop's") << QStringLiteral("fr") << QStringLiteral("xx") << english << en;
}

void LanguageTest::theFirstChoiceNamingALanguageOfTheGameWins()
{
    QFETCH(QString, option);
    QFETCH(QString, setting);
    QFETCH(QStringList, desktop);
    QFETCH(QString, language);
    QCOMPARE(chooseLanguage(option, setting, desktop), language);
}

void LanguageTest::aDesktopLanguageNamesTheLanguageAsSpokenInItsCountryFirst_data()
{
    // The desktop tag may use "-" or "_", carry a script, an encoding or an @variant, and be in
    // any case; the expected result is one of the codes, or empty.
    QTest::addColumn<QString>("desktop"); // one of QLocale::uiLanguages()
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("code");

    const QStringList brazilToo{"ja", "en", "pt_BR"};
    const QStringList bothPortuguese{"ja", "en", "pt_BR", "pt"};
    QTest::newRow("pt-BR") << "pt-BR" << brazilToo << "pt_BR";
    QTest::newRow("pt-Latn-BR, with its script") << "pt-Latn-BR" << brazilToo << "pt_BR";
    QTest::newRow("LANG=pt_BR.UTF-8 as it is") << "pt_BR.UTF-8" << brazilToo << "pt_BR";
    // Only pt_BR is offered, and Portugal's Portuguese must not be taken for Brazil's, so nothing
    // matches.
    QTest::newRow("pt-PT: not Brazil's") << "pt-PT" << brazilToo << "";
    QTest::newRow("pt alone: no country") << "pt" << brazilToo << "";
    QTest::newRow("pt-BR with pt too") << "pt-BR" << bothPortuguese << "pt_BR";
    // With a plain pt offered too, pt-PT falls back to the language alone once no code names its
    // country.
    QTest::newRow("pt-PT with pt too") << "pt-PT" << bothPortuguese << "pt";
    QTest::newRow("en-GB: the language alone") << "en-GB" << brazilToo << "en";
    QTest::newRow("ja_JP.eucJP@variant") << "ja_JP.eucJP@variant" << brazilToo << "ja";
    QTest::newRow("EN-us, any case") << "EN-us" << brazilToo << "en";
    QTest::newRow("empty") << "" << brazilToo << "";
}

void LanguageTest::aDesktopLanguageNamesTheLanguageAsSpokenInItsCountryFirst()
{
    QFETCH(QString, desktop);
    QFETCH(QStringList, codes);
    QFETCH(QString, code);
    QCOMPARE(codeNamedBy(desktop, codes), code);
}

void LanguageTest::theHelpNamesTheLanguagesInTheGamesLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count"); // of the rows below
    QTest::addColumn<QString>("words");

    // Japanese joins the names with "、" and puts "か" before the last; English uses ", " and " or
    // ". Each name is followed by its code in parentheses.
    QTest::newRow("one, in Japanese") << "ja" << 1 << "日本語 (ja)";
    QTest::newRow("two, in Japanese") << "ja" << 2 << "日本語 (ja) か英語 (en)";
    QTest::newRow("two, in English") << "en" << 2 << "Japanese (ja) or English (en)";
    QTest::newRow("three, in Japanese") << "ja" << 3 << "日本語 (ja)、英語 (en) か英語 (en_GB)";
    QTest::newRow("three, in English") << "en" << 3 << "Japanese (ja), English (en) or English (en_GB)";
}

void LanguageTest::theHelpNamesTheLanguagesInTheGamesLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, words);

    // The third field is the name shown in Japanese and the fourth the name shown in English, as
    // the expected words show; en_GB repeats en's names so that only the code tells the two apart.
    static constexpr std::array rows{
        LanguageRow{"ja", "日本語", "日本語", "Japanese"},
        LanguageRow{"en", "English", "英語", "English"},
        LanguageRow{"en_GB", "English", "英語", "English"},
    };
    GameWindow::language().use(language);
    // Only the first count rows are passed, so one table serves every row of the data.
    QCOMPARE(languagesInWords(std::span(rows).first(std::size_t(count))), words);
}

void LanguageTest::aJapaneseBoxHasQtsJapaneseButtons()
{
    // Skips where Qt's own Japanese catalogue is absent rather than failing, since the buttons
    // come from Qt's catalogue and not the game's.
    const QString catalogues = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(catalogues + QStringLiteral("/qtbase_ja.qm")))
        QSKIP("Qt's Japanese catalogue is not installed (qt6-translations-l10n)");
    QMessageBox box(QMessageBox::Warning, QStringLiteral("kolvane"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Retry | QMessageBox::Cancel);
    // Listed in sorted order: い (U+3044) before は (U+306F) before キ (U+30AD) before 再 (U+518D).
    QCOMPARE(buttonTexts(box), (QStringList{"いいえ", "はい", "キャンセル", "再試行"}));
}

void LanguageTest::withoutQtsJapaneseCatalogueTheButtonsStayEnglish()
{
    QTemporaryDir empty;
    // The second argument points Qt's catalogue lookup at an empty folder, so qtbase_ja.qm cannot
    // be found and Qt's buttons keep their built-in English.
    GameWindow::language().use(QStringLiteral("ja"), empty.path());
    QMessageBox box(QMessageBox::Warning, QStringLiteral("kolvane"), QStringLiteral("?"),
                    QMessageBox::Retry | QMessageBox::Cancel);
    QCOMPARE(buttonTexts(box), (QStringList{"Cancel", "Retry"}));
}

void LanguageTest::changingTheLanguageWhilePlayingRetranslatesEveryWindowAndKeepsTheGame()
{
    GameWindow play;
    QVERIFY(play.exposed());
    MainWindow &window = play.window();
    // Picks up the memo pad, the safe key and the video note while still in Japanese, then opens
    // and closes the memo and selects item 9 in the belongings window, so every window has been
    // built before the switch.
    play.lookAround();
    play.click(2);
    play.click(1); // the memo pad
    play.click(5); // the safe key
    play.click(4); // the video, noted in Japanese
    play.press("memo");
    QWidget *memo = window.memoWindow();
    GameWindow::button(memo, "Command1")->click();
    play.press("motimono");
    ItemsWindow *items = window.itemsWindow();
    QTest::mouseClick(items->findChild<QLabel *>(QStringLiteral("Image9")), Qt::LeftButton);
    const QString said = play.message();

    languageChoice(play, "en")->trigger();
    // Lets the language-change events reach the open widgets before their texts are checked.
    QCoreApplication::processEvents();

    QCOMPARE(window.windowTitle(), QStringLiteral("Kolvane"));
    QStringList buttons;
    for (const char *name : {"seeing", "motimono", "memo", "owari"})
        buttons << play.button(name)->text();
    QCOMPARE(buttons, (QStringList{"Look around", "Belongings", "Memo", "Quit"}));
    QCOMPARE(items->windowTitle(), QStringLiteral("Belongings"));
    QCOMPARE(GameWindow::button(items, "Command1")->text(), QStringLiteral("Examine"));
    QCOMPARE(items->findChild<QLabel *>(QStringLiteral("labmono"))->text(), QStringLiteral("Key"));
    QCOMPARE(memo->windowTitle(), QStringLiteral("Memo pad"));
    QCOMPARE(GameWindow::button(memo, "Command1")->text(), QStringLiteral("Close the memo pad"));
    QVERIFY(languageChoice(play, "en")->isChecked());
    // The choice is saved at once, so the next start would open in English.
    QCOMPARE(Settings::load().language, QStringLiteral("en"));

    // The game stands where it stood; what was said stays, the next is English.
    QCOMPARE(play.scene(), 4);
    // Switching only retranslates: the selected item and its ownership survive, and the message
    // already shown is not redrawn in the new language.
    QCOMPARE(play.game().selitem(), 9);
    QVERIFY(play.game().inventory().owns(9));
    QCOMPARE(play.message(), said);
    GameWindow::button(items, "Command3")->click();
    play.click(2);
    QCOMPARE(play.message(), QStringLiteral("There's a CD single. Now, what could it be?"));
    play.click(4);
    // New messages now come in English, while the memo keeps the note written in Japanese next to
    // the new English one.
    QCOMPARE(play.boxes().texts.constLast(), QStringLiteral("You write a note on the videotape into the memo pad."));
    const QString memoText = play.savedMemo();
    QVERIFY2(memoText.contains(QStringLiteral("３年くらい前に作った自作映画"))
                 && memoText.contains(QStringLiteral("A home-made film shot about 3 years ago")),
             qPrintable(memoText));

    // The entry with empty data clears the saved language instead of storing a code.
    languageChoice(play, "")->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(Settings::load().language, QString());
    languageChoice(play, "ja")->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(window.windowTitle(), QStringLiteral("コルバネ"));
    QCOMPARE(play.button("seeing")->text(), QStringLiteral("見回す"));
}

void LanguageTest::theShortestWinningGameInEnglishEndsWithTheEnglishClearParagraph()
{
    // Set before the window is built, so the opening message comes out in English.
    GameWindow::language().use(QStringLiteral("en"));
    GameWindow play;
    QVERIFY(play.exposed());
    QCOMPARE(play.message(), QStringLiteral("Press \"Look around\" to begin."));
    play.lookAround();
    play.click(2);
    play.click(1);
    QCOMPARE(play.message(), QStringLiteral("You found a memo pad. (The \"Memo\" button on the right can be used now.)"));
    play.click(5);
    play.lookAround();
    play.lookAround();
    play.doubleClick(1);
    QCOMPARE(play.scene(), 9);
    // The two entered numbers and this order of clicks form the shortest path to the final scene.
    play.arm(9);
    play.click(5);
    play.click(3);
    QVERIFY(play.message().contains(QStringLiteral("<LEFT> (From 1 to 99.")));
    play.enter(QStringLiteral("68"));
    play.click(2);
    play.enter(QStringLiteral("29"));
    play.click(4);
    QCOMPARE(play.scene(), finalScene);
    play.doubleClick(1);
    QVERIFY(play.message().startsWith(QStringLiteral("Ah!! There it is!")));

    const QString memo = play.savedMemo();
    // The saved memo must be exactly an elapsed time (one- or two-digit hours), a blank line, the
    // English clearing paragraph on one line, and three CRLF endings.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d\r\n\r\nCongratulations on clearing the game\\. "
                                               "[^\r\n]*\"muvorisk\" \\(\\^\\^\\)\r\n\r\n\r\n$"))
                 .match(memo).hasMatch(),
             qPrintable(memo));
    // The game ends with this single box and leaves no exits.
    QCOMPARE(play.boxes().texts, QStringList{QStringLiteral("Looks like you found a key")});
    QVERIFY(play.exits().isEmpty());
}

// Class LanguageTest is declared in this .cpp file with Q_OBJECT, so the moc output for this file
// must be included after its definition.
QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
