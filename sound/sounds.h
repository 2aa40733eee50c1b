#pragma once

#include <QLatin1StringView>

// The game's three sounds and the wave file each is played from, read by bare
// name from the folder the game stands in.
enum class Sound { Effect, Tape, Voice };

constexpr QLatin1StringView fileOf(Sound sound)
{
    switch (sound) {
    case Sound::Effect:
        return QLatin1StringView("snd011.wav");
    case Sound::Tape:
        return QLatin1StringView("teipu.wav");
    case Sound::Voice:
        return QLatin1StringView("koe.wav");
    }
    return {};
}
