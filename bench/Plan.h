#pragma once

#include "Report.h"

#include <QString>
#include <vector>

// What the benchmark times and the goals it holds the game to, in one place.
// A new figure is a line in boardFigures(), the step in Session.cpp that
// records it under its key, and, with a goal, a line in goals().
namespace Plan {

// The board every picture is cut into, and the largest board the game
// allows, played on one photo.
constexpr int kRows = 9, kColumns = 11;
constexpr int kBigRows = 27, kBigColumns = 37;
constexpr const char* kBigBoardPicture = "photo-24mp.jpg";

struct PlannedFigure {
    QString key;   // what Session records it under; the JSON key
    QString label; // what is timed, as the table shows it
};

// The decoder's own timings each picture is measured against; `scale` is the
// game's, as "1/4".
PlannedFigure decodeWhole();
PlannedFigure decodeAtGameScale(const QString& scale);

// What every board is timed for, in the order of the table.
std::vector<PlannedFigure> boardFigures(int rows, int columns);

std::vector<Goal> goals();

} // namespace Plan
