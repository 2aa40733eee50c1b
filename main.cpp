#include "windows/zoom/desktopscale.h"
#include "windows/desktop/endsignals.h"
#include "windows/gameassembly.h"
#include "windows/desktop/language.h"
#include "windows/views/mainwindow.h"
#include "windows/desktop/onegame.h"
#include "windows/zoom/placement.h"
#include "windows/desktop/settings.h"
#include "windows/desktop/sessionbus.h"
#include "windows/viewcontrol.h"
#include "windows/zoom/zoomedbox.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

namespace {

// Without a display Qt aborts with advice to reinstall the program, which
// helps no one; platforms that need no display are left to Qt.
bool desktopMissing()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool needsDisplay = platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
    return needsDisplay && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// --help and --version only write to standard output: no window, no display.
bool asksOnlyForText(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView arg(argv[i]);
        if (arg == "--")
            break;
        if (arg == "-h" || arg == "-?" || arg == "--help" || arg == "-v" || arg == "--version")
            return true;
    }
    return false;
}

// Written here rather than taken from QCommandLineParser, whose own lines
// stay in English: every line of the help is in the game's language.
QString helpText(const QString &langValue)
{
    const QString options[][2] = {
        {QStringLiteral("-h, --help"), QCoreApplication::translate("main", "この説明を出して終わります。")},
        {QStringLiteral("-v, --version"), QCoreApplication::translate("main", "バージョンを出して終わります。")},
        {QStringLiteral("--lang <%1>").arg(langValue),
         QCoreApplication::translate("main", "%1 で遊びます。選んだ言語は次からも使われます。").arg(languagesInWords())},
        {QStringLiteral("--fullscreen"),
         QCoreApplication::translate("main", "全画面で始めます（ランチャーから始めるとき）。F11 か Esc で窓に戻ります。")},
    };
    QString text = QCoreApplication::translate("main", "使い方: %1 [オプション]").arg(QCoreApplication::applicationName());
    text += u'\n';
    text += QCoreApplication::translate(
        "main", "一つの部屋を調べて金庫を開けるポイント・アンド・クリックのアドベンチャーゲーム。"
                "遊び方はゲームの中で F1 キーを押すと出ます。");
    text += QStringLiteral("\n\n") + QCoreApplication::translate("main", "オプション:") + u'\n';
    // One column for the descriptions, after the longest option: --lang's,
    // with one code for each language.
    qsizetype width = 0;
    for (const auto &[names, what] : options)
        width = std::max(width, names.size());
    for (const auto &[names, what] : options)
        text += QStringLiteral("  %1  %2\n").arg(names, -int(width)).arg(what);
    return text;
}

// Ends the program at once, as for any argument it cannot take.
[[noreturn]] void refuse(const QString &why, int status)
{
    std::fprintf(stderr, "kolvane: %s\n", qPrintable(why));
    std::fflush(stderr);
    std::exit(status);
}

struct Options
{
    std::optional<QString> language; // --lang's value
    bool fullScreen = false;
};

// Reads the command line in the player's language: --lang, else the
// settings, else the desktop's. --help and --version end the program here;
// so does an unknown option (status 1), or an argument the game takes none
// of or a language it does not have (status 2).
Options readCommandLine(const QCoreApplication &app, const Settings &settings, Language &language)
{
    const QString langName = QStringLiteral("lang");
    const QString langValue = languageCodes(u"|", u"|");
    {
        // Looked at first for the language the help is written in; what is
        // wrong is told by the real reading below.
        QCommandLineParser first;
        first.addOption(QCommandLineOption(langName, QString(), langValue));
        first.parse(app.arguments());
        language.use(chooseLanguage(first.value(langName), settings.language, QLocale::system().uiLanguages()));
    }
    QCommandLineParser parser;
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")});
    const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption langOption(langName, QString(), langValue);
    const QCommandLineOption fullScreenOption(QStringLiteral("fullscreen"));
    parser.addOptions({helpOption, versionOption, langOption, fullScreenOption});
    if (!parser.parse(app.arguments()))
        refuse(parser.errorText(), EXIT_FAILURE);
    if (!parser.positionalArguments().isEmpty())
        refuse(QStringLiteral("the game takes no argument \"%1\"; see kolvane --help")
                   .arg(parser.positionalArguments().first()),
               2);
    if (parser.isSet(helpOption) || parser.isSet(versionOption)) {
        const QString text = parser.isSet(helpOption)
            ? helpText(langValue)
            : QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n';
        std::fputs(qPrintable(text), stdout);
        std::exit(EXIT_SUCCESS);
    }
    Options options;
    options.fullScreen = parser.isSet(fullScreenOption);
    if (!parser.isSet(langOption))
        return options;
    const QString chosen = parser.value(langOption);
    if (!isOffered(chosen))
        refuse(QStringLiteral("--lang takes %1, not \"%2\"").arg(languageCodes(u", ", u" or "), chosen), 2);
    options.language = chosen;
    return options;
}

void nameTheApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("kolvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KOLVANE_VERSION));
}

} // namespace

int main(int argc, char *argv[])
{
    // What is wrong with the arguments is said first, with or without a
    // display; --help and --version answer and end.
    if (asksOnlyForText(argc, argv) || desktopMissing()) {
        QCoreApplication app(argc, argv);
        nameTheApplication();
        Language language;
        readCommandLine(app, Settings::load(), language);
        std::fputs("kolvane: the game needs a graphical desktop, and neither DISPLAY nor WAYLAND_DISPLAY is set\n",
                   stderr);
        return EXIT_FAILURE;
    }

    keepToTheSessionBus();
    keepDesktopScaleWhole();
    QApplication app(argc, argv);
    nameTheApplication();
    app.setDesktopFileName(QStringLiteral(KOLVANE_APP_ID));
    app.setFont(gothic(9));

    // Read once, here, for the whole run.
    Settings settings = Settings::load();
    // Before anything is saved: the first start shows the game as suits the
    // screen.
    const bool firstTime = !QFileInfo::exists(Settings::fileName());
    // Before the one-game box, which speaks the player's language too.
    Language language;
    const Options options = readCommandLine(app, settings, language);
    // Qt reads the desktop's font configuration when a window first needs a
    // font: on Debian some fifty XML files and the cache of every font, a
    // third of the work before the first frame. Read on another core while
    // the window is set up, it is ready when the window wants it; the font
    // database has a lock of its own, so a window that comes too early
    // simply waits. Begun after the options, as --help ends with exit().
    const std::jthread fontDatabase([] { QFontDatabase::families(); });

    // Chosen on the command line is chosen as in the settings menu: remembered.
    if (options.language && *options.language != settings.language) {
        settings.language = *options.language;
        settings.save();
    }

    PlayFolderLock lock(QStringLiteral("kolvane.lock"));
    // The game ends where it stands, but its lock must go: on a home folder
    // shared between machines a lock left behind looks like a live one.
    const auto end = [&lock](int status) {
        lock.unlock();
        std::fflush(nullptr);
        std::_Exit(status);
    };
    // Before the window there is nothing to save; a box waiting for the
    // player simply goes with the game.
    EndSignals endSignals;
    const QMetaObject::Connection early =
        QObject::connect(&endSignals, &EndSignals::received, [&end](int signal) { end(128 + signal); });
    const QMetaObject::Connection earlyLoss =
        QObject::connect(&endSignals, &EndSignals::displayLost, [&end] { end(EXIT_FAILURE); });
    // Boxes the game does not make itself, the one-game box among them,
    // come at the game's zoom too.
    BoxZoom boxZoom(ViewControl::startingZoom(settings.zoom, QGuiApplication::primaryScreen()));
    app.installEventFilter(&boxZoom);
    if (!claimPlayFolder(lock))
        return EXIT_FAILURE;

    // A launcher's --fullscreen is for this start alone.
    const auto opening = options.fullScreen ? ViewControl::Opening::FullScreen
                         : firstTime        ? ViewControl::Opening::FirstTime
                                            : ViewControl::Opening::AsSaved;
    GameAssembly game(settings, language, end, opening);
    // Claimed without a lock: the folder cannot be written, and the box said so.
    if (!lock.isLocked())
        game.memoPad().forgoSaving();
    else
        game.memoPad().clearUnfinishedSaves();
    QObject::disconnect(early);
    QObject::disconnect(earlyLoss);
    game.endOn(endSignals);
    // SDL as installed, or another, such as the one a game launcher brings.
    game.startPadsAfterFirstFrame(qEnvironmentVariable("KOLVANE_SDL_LIBRARY"));
    game.window().show();
    return app.exec();
}
