#pragma once

#include "rules/state.h"

#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <span>

// How a scene's spots come to stand where they do.
enum class Layout : quint8 {
    Start,  // before the first Look around
    View,   // a view of the room: placed by Look around
    Scene,  // a close-up: placed as each click on it finishes
    None,   // placed by nothing: the spots stay where the last scene left them
};

// Twips inside `picm`; none: that spot stays where it was.
using SpotPlaces = std::array<std::optional<QRect>, hotspotCount>;

// Everything about one scene in one record: its picture, where its spots
// stand and what each shows. The game, the tests and the picture generator
// all read it from here.
struct Scene
{
    qint16 number;
    const char *picture;   // by bare name, from the working directory; none for the black start
    Layout layout;
    qint16 from;           // the scene it is entered from when it keeps spots of that one; 0 for none
    SpotPlaces places;
    std::array<const char *, hotspotCount> names; // for screen readers, marked for translation
    // What the picture shows and where things stand, for a player who cannot
    // see it; marked for translation.
    const char *description;
};

// Scenes 1 to viewCount are the room seen from its sides, in the order Look
// around shows them.
inline constexpr int viewCount = 3;
// The opened safe: nothing moves on from here.
inline constexpr int finalScene = 13;
// The start, the views and the close-ups.
inline constexpr int sceneCount = 14;

std::span<const Scene> scenes();
const Scene &scene(int number);

// What a spot shows in a scene, in the player's language.
QString spotName(int scene, Hotspot spot);
// What the scene's picture shows, in the player's language.
QString sceneDescription(int scene);
// What shows while the player looks behind, with the picture hidden.
QString behindDescription();
// The bare picture, where a click meets no spot.
QString pictureName();
