#pragma once

#include "rules/Arrangement.h"

#include <QRectF>
#include <QSizeF>

// The decisions of a drag, as functions of plain numbers (twips).
namespace DragRules {

constexpr double kSnapDistance = 100;

enum class Refusal { None, OffScreen, OverReference, IntoPanel };

struct Scene {
    QSizeF reach;      // the screen, or more (Geometry::boardReach)
    QRectF reference;  // the reference picture
    bool panelVisible; // the command panel shows
    QRectF panelLabel; // its "Rows Columns" label, which marks its top and right edge
};

// Whether a piece of size `piece` may take the top left corner (x, y).
Refusal refusal(double x, double y, QSizeF piece, const Scene& scene);

// An upright piece snaps when it lies closer than kSnapDistance to its home
// cell on both axes.
bool snaps(double x, double y, double homeLeft, double homeTop, int orientation);

// The mouse wheel reports its travel in eighths of a degree; one notch of a
// usual wheel is 120 of them, and a high-resolution wheel sends parts of one.
constexpr int kWheelNotch = 120;

// Adds `angleDelta` to `remainder` and takes out the whole notches it then
// holds, signed: positive when the wheel turned away from the player. What is
// left of a notch stays in `remainder` for the next part.
int wheelNotches(int& remainder, int angleDelta);

enum class Gesture { Free, Nothing, QuarterTurn, TurnOver, Drag };

// The gestures an arrangement allows.
struct Allowed {
    bool translateOnly;   // "Translate only": no turn at all
    bool turnOverAllowed; // "... and Upset" or "... and Transparece"
};
constexpr Allowed allowedBy(::Arrangement arrangement)
{
    return {!Arrangements::allowsQuarterTurns(arrangement),
            Arrangements::allowsTurnOver(arrangement)};
}

// What a press on a piece does: button 1 left, 2 right, 4 middle; shift the
// sum of 1 Shift, 2 Ctrl, 4 Alt.
Gesture gesture(bool fixed, int button, int shift, Allowed allowed);

} // namespace DragRules
