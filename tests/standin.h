#pragma once

#include "rules/game.h"
#include "rules/scenes.h"

// Puts the game into a scene as a player walking in finds it: its picture
// shown and its spots placed, those it keeps where the scene it is entered
// from put them; the windows show it. Nothing else of the game changes, the
// armed item neither.
inline void putInScene(Game &game, int number)
{
    const Scene &s = scene(number);
    if (s.from != 0)
        putInScene(game, s.from);
    game.enterScene(number);
    game.place(s.places);
    emit game.changed();
}
