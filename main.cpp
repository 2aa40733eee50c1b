#include "windows/placement.h"
#include "windows/mainwindow.h"
#include "windows/onegame.h"
#include "windows/language.h"
#include "windows/settings.h"
#include "windows/sessionbus.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QLockFile>

#include <cstdio>
#include <cstdlib>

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

    keepToTheSessionBus();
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
    // Chosen on the command line is chosen as in the settings menu: remembered.
    Settings settings = Settings::load();
    if (!option.isEmpty() && option != settings.language) {
        settings.language = option;
        settings.save();
    }
    // Before the one-game box, which speaks the player's language too.
    useLanguage(chooseLanguage(option, settings.language, QLocale::system().uiLanguages()));

    QLockFile lock(QStringLiteral("kolvane.lock"));
    if (!claimPlayFolder(lock))
        return EXIT_FAILURE;

    // The game ends where it stands, but its lock must go: on a home folder
    // shared between machines a lock left behind looks like a live one.
    MainWindow sform([&lock](int status) {
        lock.unlock();
        std::fflush(nullptr);
        std::_Exit(status);
    });
    sform.show();
    return app.exec();
}
