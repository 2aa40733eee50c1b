#include "sound/sounds.h"

#include <array>

namespace {

struct SoundRow
{
    Sound sound;
    const char *file;
    const char *caption;
};

constexpr std::array<SoundRow, 3> sounds{{
    // sound          file            caption
    {Sound::Effect,   "snd011.wav",   nullptr},                 // something found, used or revealed
    {Sound::Tape,     "teipu.wav",    nullptr},                 // the tape deck winding
    {Sound::Voice,    "koe.wav",      "Right. Twenty nine."},   // the voice at the end of the tape
}};

constexpr bool inOrder()
{
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        if (std::size_t(sounds[i].sound) != i)
            return false;
    }
    return true;
}
static_assert(inOrder(), "sound rows stand in the order of the enum");

} // namespace

QString soundFile(Sound sound)
{
    return QString::fromLatin1(sounds[std::size_t(sound)].file);
}

QString soundCaption(Sound sound)
{
    return QString::fromLatin1(sounds[std::size_t(sound)].caption);
}
