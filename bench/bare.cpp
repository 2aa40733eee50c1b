// kolvane-bare: the baseline of kolvane-bench. One label in a window as large
// as the game's, so both sides paint and flush the same number of pixels, set
// up as the game sets itself up, in an executable that links Qt Widgets alone.

#include "bench/child.h"
#include "windows/desktopscale.h"
#include "windows/placement.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    keepDesktopScaleWhole();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("kolvane"));
    app.setFont(gothic(9));

    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(497, 398);
    auto *label = new QLabel(QStringLiteral("コルバネ"), &window);
    label->move(16, 16);

    bench::FirstPaint painted(&window, [&] {
        bench::reportFirstPaint();
        app.exit(0);
    });
    window.show();
    return app.exec();
}
