#pragma once

#include <array>

// How much larger than actual size the board is shown. Every rule of the game
// is in twips of the board and blind to it: only the views' pixels change.
namespace Magnification {

// Actual size, then steps of about a quarter (a factor of the cube root of
// 2), to four times: pieces of 25 pixels become 100.
constexpr std::array<double, 7> kSteps = {1.0, 1.25, 1.6, 2.0, 2.5, 3.2, 4.0};
constexpr double kActualSize = kSteps.front();
constexpr double kLargest = kSteps.back();

// The step `steps` steps larger (smaller when negative) than the one nearest
// to `current`, held within actual size and the largest.
double stepped(double current, int steps);

// The magnification as a whole percentage, for showing it.
int percent(double magnification);

} // namespace Magnification
