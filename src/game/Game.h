#pragma once

#include "game/Controls.h"
#include "game/GameState.h"

class Services;

// What every routine of the game works on: the main window's views, its state
// and the services, all three owned by Form3.
// Who changes what: only the routine an event runs changes fields and views,
// those of its own command; nothing else keeps game state, or reads it back.
struct Game {
    Controls& c;
    GameState& s;
    Services& services;
};
