#pragma once

#include <QByteArray>
#include <QImage>

// Windows BMP with run-length compressed pixels (BI_RLE4 / BI_RLE8), the
// format the game's scene pictures are stored in. Qt reads these files but
// cannot write them, hence this writer.
namespace BmpRle {

enum class Depth {
    Auto,     // 4-bit when the colour table has at most 16 entries, else 8-bit
    FourBit,  // BI_RLE4; fails for more than 16 colours
    EightBit, // BI_RLE8, whatever the size of the colour table
};

// Encodes an indexed image (QImage::Format_Indexed8, at most 256 colours).
// Returns an empty array when the image is not indexed, is empty, has a
// pixel outside its colour table or more colours than the depth can hold.
QByteArray encode(const QImage &indexed, Depth depth = Depth::Auto);

// The compressed pixel rows alone, as they follow the colour table in the
// file: bottom row first, each row closed by an end-of-line code and the
// whole closed by an end-of-bitmap code.
QByteArray encodeRle8Pixels(const QImage &indexed);
QByteArray encodeRle4Pixels(const QImage &indexed);

} // namespace BmpRle
