#pragma once

#include "rules/state.h"

#include <optional>

// The hotspot places of one scene, in twips inside `picm`. A missing place
// leaves that hotspot where it was.
struct Placement
{
    qint16 scene;
    std::array<std::optional<QRect>, hotspotCount> spots;
};

// The row of a scene, or nothing when the table has none for it.
const Placement *viewPlacement(int scene);    // scenes 1 to 3
const Placement *scenePlacement(int scene);   // scenes 4 to 12

// The row that the scene table's layout column names for a scene; nothing
// for the start and the opened safe, which keep the places they had.
const Placement *placementFor(int scene);

// Where the hotspots stand before the first Look around.
std::array<QRect, hotspotCount> startPlaces();

void apply(const Placement &placement, Controls &controls);
