#pragma once

#include <QPoint>
#include <QRect>

// The two places every scene picture is made for, in twips: the picture
// area in the main window, which a picture fills from its top left corner,
// and the corner of the word processor's screen inside it, which takes the
// size of its own picture. The picture generator draws for them too.
namespace places {

inline constexpr QRect picm{240, 120, 4815, 3615};
inline constexpr QPoint cps{600, 300};

} // namespace places
