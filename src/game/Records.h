#pragma once

#include "rules/GameRecord.h"

#include <QtGlobal>

struct GameState;

// The game on the board as a record: everything needed to put it back.
// `playedMilliseconds` is the time played by now.
GameRecord recordOf(const GameState& s, qint64 playedMilliseconds);
