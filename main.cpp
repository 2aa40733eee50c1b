#include "windows/desktopscale.h"
#include "windows/endsignals.h"
#include "windows/gameassembly.h"
#include "windows/language.h"
#include "windows/mainwindow.h"
#include "windows/onegame.h"
#include "windows/placement.h"
#include "windows/settings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFontDatabase>
#include <QLocale>
#include <QLockFile>

#include <cstdio>
#include <cstdlib>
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

} // namespace

int main(int argc, char *argv[])
{
    if (desktopMissing()) {
        std::fputs("kolvane: the game needs a graphical desktop, and neither DISPLAY nor WAYLAND_DISPLAY is set\n",
                   stderr);
        return EXIT_FAILURE;
    }

    keepDesktopScaleWhole();
    QApplication app(argc, argv);
    // Also the name in the lock file, by which a live holder is told from a stale lock.
    app.setApplicationName(QStringLiteral("kolvane"));
    app.setDesktopFileName(QStringLiteral(KOLVANE_APP_ID));
    app.setFont(gothic(9));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption langOption(QStringLiteral("lang"),
                                        QStringLiteral("Play in Japanese (ja) or English (en), now and from now on."),
                                        QStringLiteral("ja|en"));
    parser.addOption(langOption);
    parser.process(app);
    const QString option = parser.value(langOption);
    if (parser.isSet(langOption) && option != u"ja" && option != u"en") {
        std::fprintf(stderr, "kolvane: --lang takes ja or en, not \"%s\"\n", qPrintable(option));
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
    // Read once, here, for the whole run.
    Settings settings = Settings::load();
    if (!option.isEmpty() && option != settings.language) {
        settings.language = option;
        settings.save();
    }
    // Before the one-game box, which speaks the player's language too.
    Language language;
    language.use(chooseLanguage(option, settings.language, QLocale::system().uiLanguages()));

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
    if (!claimPlayFolder(lock))
        return EXIT_FAILURE;

    GameAssembly game(settings, language, end);
    QObject::disconnect(early);
    game.endOn(endSignals);
    game.window().show();
    return app.exec();
}
