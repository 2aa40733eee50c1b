// Finds a scene's picture in a screenshot, each pixel a block at some zoom:
//   kolvane-pictureshown SHOT.png PICTURE
// (a scene's .rle, or any image Qt reads) prints "zoom N at X,Y, P of Q pixels alike" for the best place and ends
// with 0 when every pixel of the picture is there, 1 when some differ (a
// focus frame, an outline) or the picture is nowhere, 2 on a file it
// cannot read.
#include "windows/desktop/picturefile.h"

#include <QCoreApplication>
#include <QImage>

#include <cstdio>
#include <optional>

namespace {

struct Found
{
    int zoom = 0;
    QPoint at;
    qint64 alike = -1;
};

// How many picture pixels show whole, as n x n blocks from `at`.
qint64 alikeAt(const QImage &shot, const QImage &picture, int n, QPoint at)
{
    qint64 alike = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *want = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            bool same = true;
            for (int k = 0; k < n && same; ++k) {
                const auto *line = reinterpret_cast<const QRgb *>(shot.constScanLine(at.y() + y * n + k));
                for (int i = 0; i < n && same; ++i)
                    same = line[at.x() + x * n + i] == want[x];
            }
            alike += same;
        }
    }
    return alike;
}

// Places where more than half of a grid of pixels spread over the picture
// already agree are counted whole: a picture partly covered, as the room
// behind the buttons is, is found too.
Found find(const QImage &shot, const QImage &picture)
{
    QList<QPoint> probes;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j)
            probes << QPoint((picture.width() - 1) * i / 4, (picture.height() - 1) * j / 4);
    }
    QList<QRgb> colours;
    for (const QPoint &p : std::as_const(probes))
        colours << picture.pixel(p);
    Found best;
    for (int n = 1; n <= 9; ++n) {
        const QSize size = picture.size() * n;
        for (int y = 0; y + size.height() <= shot.height(); ++y) {
            for (int x = 0; x + size.width() <= shot.width(); ++x) {
                qsizetype missed = 0;
                for (qsizetype i = 0; i < probes.size() && missed * 2 < probes.size(); ++i) {
                    const QPoint at = QPoint(x, y) + probes[i] * n;
                    missed += reinterpret_cast<const QRgb *>(shot.constScanLine(at.y()))[at.x()] != colours[i];
                }
                if (missed * 2 >= probes.size())
                    continue;
                const qint64 alike = alikeAt(shot, picture, n, QPoint(x, y));
                if (alike > best.alike)
                    best = {n, QPoint(x, y), alike};
            }
        }
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fputs("usage: kolvane-pictureshown SHOT.png PICTURE\n", stderr);
        return 2;
    }
    const QImage shot = QImage(args[1]).convertToFormat(QImage::Format_RGB32);
    QString problem;
    const QImage picture = (args[2].endsWith(u".rle") ? readPicture(args[2], &problem) : QImage(args[2]))
                               .convertToFormat(QImage::Format_RGB32);
    if (shot.isNull() || picture.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(shot.isNull() ? args[1] : args[2] + QStringLiteral(": ") + problem));
        return 2;
    }
    const Found found = find(shot, picture);
    const qint64 all = qint64(picture.width()) * picture.height();
    if (found.alike < 0) {
        std::puts("the picture is nowhere on the screen");
        return 1;
    }
    std::printf("zoom %d at %d,%d, %lld of %lld pixels alike\n", found.zoom, found.at.x(), found.at.y(),
                found.alike, all);
    return found.alike == all ? 0 : 1;
}
