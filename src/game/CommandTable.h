#pragma once

#include "rules/Commands.h"

struct GameState;

// What the player may do in each phase: one table, read by the keys and by
// whoever asks whether a command may run, and shown by the main window on its
// buttons, menu items and boxes after every command.
namespace CommandTable {

bool isEnabled(Command command, const GameState& state);

} // namespace CommandTable
