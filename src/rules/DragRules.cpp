/*
 * Decides a drag in plain twips: whether a top left corner is allowed, whether a piece snaps home,
 * how wheel travel becomes whole notches, and which gesture a press on a piece starts. Only
 * wheelNotches keeps state, in the remainder its caller holds.
 */
#include "rules/DragRules.h"

#include <cmath>

namespace DragRules {

Refusal refusal(double x, double y, QSizeF piece, const Scene& scene)
{
    const double w = piece.width(), h = piece.height();
    if (x < -w / 2 || x > scene.reach.width() - w / 2) return Refusal::OffScreen;
    // Half a piece may leave at the top, but its bottom edge stays on screen.
    if (y < -h / 2 || y > scene.reach.height() - h) return Refusal::OffScreen;
    // Refused when the piece's centre lies both left of and above the reference picture's lower
    // right corner.
    if (x + w / 2 < scene.reference.left() + scene.reference.width() &&
        y + h / 2 < scene.reference.top() + scene.reference.height())
        return Refusal::OverReference;
    if (scene.panelVisible && x < scene.panelLabel.left() + scene.panelLabel.width() &&
        y + h > scene.panelLabel.top())
        return Refusal::IntoPanel;
    return Refusal::None;
}

bool snaps(double x, double y, double homeLeft, double homeTop, int orientation)
{
    return std::abs(x - homeLeft) < kSnapDistance && std::abs(y - homeTop) < kSnapDistance &&
           orientation == 0;
}

int wheelNotches(int& remainder, int angleDelta)
{
    remainder += angleDelta;
    // Starting from 0, a delta of -150 gives -1 notch and leaves -30, so a following +30 brings
    // the remainder back to 0.
    const int notches = remainder / kWheelNotch; // toward zero: a part keeps its sign
    remainder -= notches * kWheelNotch;
    return notches;
}

Gesture gesture(bool fixed, int button, int shift, Allowed allowed)
{
    // A fixed piece answers only the right button, which frees it; every other press on it does
    // nothing.
    if (fixed) return button == 2 ? Gesture::Free : Gesture::Nothing;
    if (button == 1 && shift == 2 && !allowed.translateOnly) return Gesture::QuarterTurn;
    if (button == 1 && shift == 1 && allowed.turnOverAllowed) return Gesture::TurnOver;
    return Gesture::Drag;
}

} // namespace DragRules
