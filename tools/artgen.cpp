// kolvane-artgen: draws every picture and makes every sound that the game
// ships, from code, so the art can be reviewed and changed like the rest of
// the source. Output is byte-for-byte repeatable: no time stamps, fixed seeds.
//
//   kolvane-artgen OUTROOT                   writes OUTROOT/data and OUTROOT/resources
//   kolvane-artgen --contact-sheet FILE.png  every scene at 2x with its hotspots outlined

#include "artkit.h"
#include "artscenes.h"
#include "artsound.h"
#include "bmprle.h"
#include "rules/scenes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

namespace {

// Returns 1 so callers can pass it straight back as the exit status.
int fail(const QString &message)
{
    std::fprintf(stderr, "kolvane-artgen: %s\n", qPrintable(message));
    return 1;
}

// Empty bytes count as a failure, so an encoder or save that produced nothing stops the run; the
// file is truncated, a short write also fails, and the reason goes into *error.
bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    if (bytes.isEmpty()) {
        *error = QStringLiteral("nothing to write for %1").arg(path);
        return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}

// If saving fails the array stays empty, which writeFile then rejects.
QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Sixteen evenly spaced greys from black to white: entry i is i*17, so entry 15 is 255.
QList<QRgb> greyLevels()
{
    QList<QRgb> table;
    for (int i = 0; i < 16; ++i)
        table << qRgb(i * 17, i * 17, i * 17);
    return table;
}

// Stops at the first failure, returning 1 and leaving earlier files in place; returns 0 when every
// file is written.
int writeAll(const QString &root)
{
    const QString data = root + QStringLiteral("/data/");
    const QString resources = root + QStringLiteral("/resources/");
    if (!QDir().mkpath(data) || !QDir().mkpath(resources))
        return fail(QStringLiteral("cannot create the folders under %1").arg(root));

    QString error;
    auto put = [&](const QString &path, const QByteArray &bytes) { return writeFile(path, bytes, &error); };

    // Scenes with no picture name are skipped; each other scene is reduced to at most 256 colours
    // and stored under its own picture name in data.
    for (const Scene &scene : scenes()) {
        if (!scene.picture)
            continue;
        const QImage indexed = Art::quantise(Art::drawScene(scene.number), 256);
        if (!put(data + QLatin1String(scene.picture), BmpRle::encode(indexed, BmpRle::Depth::EightBit)))
            return fail(error);
    }
    const QImage word = Art::quantise(Art::drawWordScreen(), 16);
    if (!put(data + QStringLiteral("picword.rle"), BmpRle::encode(word, BmpRle::Depth::EightBit)))
        return fail(error);

    // Mapped onto the fixed greys rather than quantised, so the palette is exactly those sixteen
    // whatever colours the drawing uses.
    const QImage background = Art::mapToTable(Art::drawBackground(), greyLevels());
    if (!put(resources + QStringLiteral("background.bmp"), BmpRle::encode(background, BmpRle::Depth::FourBit)))
        return fail(error);

    for (int slot = 1; slot <= 9; ++slot) {
        const QImage item = Art::quantise(Art::drawItem(slot), 16);
        if (!put(resources + QStringLiteral("item%1.bmp").arg(slot), BmpRle::encode(item, BmpRle::Depth::FourBit)))
            return fail(error);
    }
    // The sizes of the hicolor icon theme. The pixel-drawn small ones have a
    // handful of colours and go into a palette; the scaled ones keep theirs.
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage icon = Art::drawIcon(size);
        // Quantising keeps see-through pixels: when any pixel is under half opacity, palette entry
        // 0 is fully transparent and those pixels use it.
        if (!put(resources + QStringLiteral("icon%1.png").arg(size), png(size <= 32 ? Art::quantise(icon, 16) : icon)))
            return fail(error);
    }

    // Checked before writing because voiceWav puts its own reason in error; writeFile would only
    // say there was nothing to write.
    const QByteArray voice = Art::voiceWav(&error);
    if (voice.isEmpty())
        return fail(error);
    if (!put(data + QStringLiteral("snd011.wav"), Art::chimeWav())
        || !put(data + QStringLiteral("teipu.wav"), Art::tapeWav())
        || !put(data + QStringLiteral("koe.wav"), voice))
        return fail(error);
    return 0;
}

// One panel: the picture as the game will show it (after colour reduction)
// at twice the size, each hotspot outlined in its own colour and numbered.
QImage panel(const QImage &picture, int scene, const QString &title)
{
    constexpr int scale = 2;
    constexpr int caption = 22;
    // A caption strip sits above the doubled picture: a 100 by 50 picture gives a 200 by 122
    // panel.
    QImage out(picture.width() * scale, picture.height() * scale + caption, QImage::Format_RGB32);
    out.fill(QColor(40, 40, 48));
    QPainter p(&out);
    p.drawImage(QRect(0, caption, picture.width() * scale, picture.height() * scale), picture);
    Art::text(p, QRectF(6, 0, out.width() - 12, caption), title, Qt::white, 14, Qt::AlignLeft | Qt::AlignVCenter);
    if (scene == 0)
        return out;
    const QColor colours[] = {QColor(255, 40, 40), QColor(40, 220, 40), QColor(60, 120, 255),
                              QColor(255, 220, 0), QColor(255, 60, 255)};
    // Spot rectangles are in picture pixels, so each is doubled and moved down by the caption:
    // (10, 20) sized 30 by 40 is drawn at (20, 62) sized 60 by 80.
    const Art::Spots spot(scene);
    p.setRenderHint(QPainter::Antialiasing);
    for (int number = 1; number <= 5; ++number) {
        const QRectF place = spot(number);
        const QRectF r(place.x() * scale, place.y() * scale + caption, place.width() * scale, place.height() * scale);
        const QColor colour = colours[number - 1];
        p.setPen(QPen(colour, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        const QRectF tag(r.left() + 1, r.top() + 1, 14, 16);
        p.fillRect(tag, colour);
        Art::text(p, tag, QString::number(number), Qt::black, 13, Qt::AlignCenter, true);
    }
    return out;
}

int contactSheet(const QString &file)
{
    QList<QImage> panels;
    for (const Scene &scene : scenes()) {
        if (!scene.picture)
            continue;
        // The same reduction writeAll uses, so each panel shows the colours the game file will
        // hold.
        const QImage shown = Art::quantise(Art::drawScene(scene.number), 256);
        panels << panel(shown, scene.number, QStringLiteral("scene %1  %2").arg(scene.number).arg(QLatin1String(scene.picture)));
    }
    // Scene 10 once more with the machine switched on.
    QImage lit = Art::quantise(Art::drawScene(10), 256).convertToFormat(QImage::Format_RGB32);
    {
        QPainter p(&lit);
        p.drawImage(Art::wordScreenLeft, Art::wordScreenTop, Art::quantise(Art::drawWordScreen(), 16));
    }
    panels << panel(lit, 10, QStringLiteral("scene 10 switched on (picword.rle at 40,20)"));

    constexpr int columns = 3;
    constexpr int gap = 8;
    // Cells take the first panel's size; the list always holds at least the switched-on panel.
    const int pw = panels.first().width();
    const int ph = panels.first().height();
    // Rounds up: seven panels give (7 + 2) / 3 = 3 rows.
    const int rows = int((panels.size() + columns - 1) / columns);
    QImage sheet(columns * (pw + gap) + gap, rows * (ph + gap) + gap, QImage::Format_RGB32);
    sheet.fill(QColor(20, 20, 24));
    QPainter p(&sheet);
    for (int i = 0; i < panels.size(); ++i)
        p.drawImage(gap + (i % columns) * (pw + gap), gap + (i / columns) * (ph + gap), panels.at(i));
    p.end();
    if (!sheet.save(file, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(file));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // A QGuiApplication must exist before any QFont is used, as Art::text does.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Only these exact argument counts are accepted; anything else prints the usage and exits with
    // 2.
    if (args.size() == 3 && args.at(1) == QLatin1String("--contact-sheet"))
        return contactSheet(args.at(2));
    // A lone argument starting with a dash is refused, so a mistyped option is not taken as the
    // output folder.
    if (args.size() == 2 && !args.at(1).startsWith(QLatin1Char('-')))
        return writeAll(args.at(1));
    std::fprintf(stderr, "usage: kolvane-artgen OUTROOT\n"
                         "       kolvane-artgen --contact-sheet FILE.png\n");
    return 2;
}
