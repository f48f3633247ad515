#pragma once

#include "game/Controls.h"
#include "game/GameState.h"

#include <functional>

class Services;

// What every routine of the game works on: the main window's views, the
// game's state and the services, all three owned by the main window.
// Who changes what: only the routine a command or a gesture runs changes the
// state and the views, those of its own command; nothing else keeps game
// state, and nothing reads it back from a view.
struct Game {
    Controls& c;
    GameState& s;
    Services& services;
    // Shows the state on the commands and menus. A command shows it when it
    // ends; a routine that lets the player act before it ends (a gathering
    // lets pending events run) shows it first.
    std::function<void()> showState;
};
