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
#include <QFontDatabase>
#include <QLocale>
#include <QLockFile>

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
        if (arg == "-h" || arg == "-?" || arg == "--help" || arg == "--help-all" || arg == "-v" || arg == "--version")
            return true;
    }
    return false;
}

// Reads the command line in the player's language: --lang, else the
// settings, else the desktop's. --help, --version and an unknown option end
// the program here, as QCommandLineParser does. Returns --lang's value.
std::optional<QString> readCommandLine(const QCoreApplication &app, const Settings &settings, Language &language)
{
    const QString langName = QStringLiteral("lang");
    {
        // Looked at first for the language the help is written in; what is
        // wrong is told by the real reading below.
        QCommandLineParser first;
        first.addOption(QCommandLineOption(langName, QString(), languageCodes(u"|", u"|")));
        first.parse(app.arguments());
        language.use(chooseLanguage(first.value(langName), settings.language, QLocale::system().uiLanguages()));
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "一つの部屋を調べて金庫を開けるポイント・アンド・クリックのアドベンチャーゲーム。"
                "遊び方はゲームの中で F1 キーを押すと出ます。"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption langOption(
        langName, QCoreApplication::translate("main", "日本語 (ja) か英語 (en) で遊びます。選んだ言語は次からも使われます。"),
        languageCodes(u"|", u"|"));
    parser.addOption(langOption);
    parser.process(app);
    if (!parser.isSet(langOption))
        return std::nullopt;
    return parser.value(langOption);
}

void nameTheApplication()
{
    // Also the name in the lock file, by which a live holder is told from a stale lock.
    QCoreApplication::setApplicationName(QStringLiteral("kolvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KOLVANE_VERSION));
}

} // namespace

int main(int argc, char *argv[])
{
    if (asksOnlyForText(argc, argv)) {
        QCoreApplication app(argc, argv);
        nameTheApplication();
        Language language;
        readCommandLine(app, Settings::load(), language);
        return EXIT_SUCCESS;
    }
    if (desktopMissing()) {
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
    // Before the one-game box, which speaks the player's language too.
    Language language;
    const std::optional<QString> option = readCommandLine(app, settings, language);
    if (option && !isOffered(*option)) {
        std::fprintf(stderr, "kolvane: --lang takes %s, not \"%s\"\n", qPrintable(languageCodes(u", ", u" or ")),
                     qPrintable(*option));
        return 2;
    }
    // Qt reads the desktop's font configuration when a window first needs a
    // font: on Debian some fifty XML files and the cache of every font, a
    // third of the work before the first frame. Read on another core while
    // the window is set up, it is ready when the window wants it; the font
    // database has a lock of its own, so a window that comes too early
    // simply waits. Begun after the options, as --help ends with exit().
    const std::jthread fontDatabase([] { QFontDatabase::families(); });

    // Chosen on the command line is chosen as in the settings menu: remembered.
    if (option && *option != settings.language) {
        settings.language = *option;
        settings.save();
    }

    QLockFile lock(QStringLiteral("kolvane.lock"));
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
    // Boxes the game does not make itself, the one-game box among them,
    // come at the game's zoom too.
    BoxZoom boxZoom(ViewControl::startingZoom(settings.zoom, QGuiApplication::primaryScreen()));
    app.installEventFilter(&boxZoom);
    if (!claimPlayFolder(lock))
        return EXIT_FAILURE;

    GameAssembly game(settings, language, end);
    // Claimed without a lock: the folder cannot be written, and the box said so.
    if (!lock.isLocked())
        game.memoPad().forgoSaving();
    QObject::disconnect(early);
    game.endOn(endSignals);
    game.window().show();
    return app.exec();
}
