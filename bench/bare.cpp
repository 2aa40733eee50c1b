// kolvane-bare: the baseline of kolvane-bench. One label in a window as large
// as the game's at the zoom given with --zoom, so both sides paint and flush
// the same number of pixels, set up as the game sets itself up, in an
// executable that links Qt Widgets alone. What it reports comes from the
// bench's probe, loaded into it as into the game.

#include "windows/zoom/desktopscale.h"
#include "windows/zoom/placement.h"

#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    int zoom = 1;
    if (argc == 3 && std::strcmp(argv[1], "--zoom") == 0)
        zoom = std::max(1, std::atoi(argv[2]));

    keepDesktopScaleWhole();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("kolvane"));
    app.setFont(gothic(9));

    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(497 * zoom, 398 * zoom);
    auto *label = new QLabel(QStringLiteral("コルバネ"), &window);
    label->setFont(gothic(9 * zoom));
    label->move(16 * zoom, 16 * zoom);
    window.show();
    return app.exec();
}
