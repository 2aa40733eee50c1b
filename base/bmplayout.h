#pragma once

#include <QtGlobal>

// The layout of a Windows BMP file, as the generator writes the game's
// pictures and the game reads them back. Every field is little-endian.
namespace bmp {

// BITMAPFILEHEADER: "BM", the file's size, two reserved words, where the
// pixels start.
inline constexpr int fileHeaderSize = 14;

// The header that follows, told apart by its own size. BITMAPCOREHEADER,
// as old Windows and OS/2 wrote it: 16-bit sides, no compression, three
// bytes to a colour.
inline constexpr quint32 coreHeaderSize = 12;
inline constexpr quint32 infoHeaderSize = 40;
inline constexpr quint32 os2HeaderSize = 64;
inline constexpr quint32 v4HeaderSize = 108;
inline constexpr quint32 v5HeaderSize = 124;

// How the pixels are stored.
inline constexpr quint32 biRgb = 0;
inline constexpr quint32 biRle8 = 1;
inline constexpr quint32 biRle4 = 2;
inline constexpr quint32 biBitfields = 3;

} // namespace bmp
