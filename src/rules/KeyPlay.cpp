#include "rules/KeyPlay.h"

#include <Qt>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace KeyPlay {

namespace {
// How much a piece aside of the way weighs against one straight on: the
// next piece of a row comes before one a little further in the next row.
constexpr double kAsideWeight = 2;
// Twips under which two places are the same: a piece put on a cell lies
// there to the float's precision.
constexpr double kSamePlace = 0.01;

QPointF unit(Direction direction)
{
    switch (direction) {
    case Direction::Left: return {-1, 0};
    case Direction::Right: return {1, 0};
    case Direction::Up: return {0, -1};
    case Direction::Down: return {0, 1};
    }
    return {};
}

std::optional<Direction> arrow(int key)
{
    switch (key) {
    case Qt::Key_Left: return Direction::Left;
    case Qt::Key_Right: return Direction::Right;
    case Qt::Key_Up: return Direction::Up;
    case Qt::Key_Down: return Direction::Down;
    default: return std::nullopt;
    }
}

QRectF gridRect(const Grid& grid)
{
    return {grid.origin, QSizeF(grid.cell.width() * grid.columns, grid.cell.height() * grid.rows)};
}

// The centre of the grid's cell nearest `point`, which lies over the grid.
QPointF nearestCellCentre(QPointF point, const Grid& grid)
{
    const int column = std::clamp(
        int(std::floor((point.x() - grid.origin.x()) / grid.cell.width())), 0, grid.columns - 1);
    const int row = std::clamp(int(std::floor((point.y() - grid.origin.y()) / grid.cell.height())),
                               0, grid.rows - 1);
    return grid.origin +
           QPointF((column + 0.5) * grid.cell.width(), (row + 0.5) * grid.cell.height());
}

bool overGrid(QPointF centre, const Grid& grid)
{
    return grid.rows > 0 && grid.columns > 0 && grid.cell.width() > 0 && grid.cell.height() > 0 &&
           gridRect(grid).contains(centre);
}
} // namespace

KeyAction actionFor(int key, bool shift, bool ctrl, bool alt, bool carrying)
{
    if (alt) return {};
    if (const std::optional<Direction> direction = arrow(key)) {
        if (shift) return carrying || ctrl ? KeyAction{} : KeyAction{Action::Scroll, *direction};
        if (carrying) return {Action::Carry, *direction, ctrl ? kCellsWithCtrl : 1};
        return {Action::MoveFocus, *direction};
    }
    if (ctrl) return {};
    switch (key) {
    case Qt::Key_Home: return carrying || shift ? KeyAction{} : KeyAction{Action::FocusFirst};
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: return shift ? KeyAction{} : KeyAction{Action::PickUpOrPutDown};
    case Qt::Key_Escape: return carrying ? KeyAction{Action::PutBack} : KeyAction{};
    case Qt::Key_D: return {Action::TurnForward};
    case Qt::Key_A: return {Action::TurnBack};
    case Qt::Key_F: return {Action::TurnOver};
    case Qt::Key_Delete: return shift ? KeyAction{} : KeyAction{Action::Free};
    default: return {};
    }
}

int nearestTo(const std::vector<Loose>& loose, QPointF corner)
{
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const Loose& piece : loose) {
        const QPointF d = piece.rect.topLeft() - corner;
        const double distance = std::hypot(d.x(), d.y());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = piece.piece;
        }
    }
    return best;
}

int nextInDirection(const std::vector<Loose>& loose, int current, QRectF from, Direction direction)
{
    const QPointF way = unit(direction);
    const bool forward = direction == Direction::Right || direction == Direction::Down;
    int best = -1;
    double bestScore = std::numeric_limits<double>::infinity();
    for (const Loose& piece : loose) {
        if (piece.piece == current) continue;
        const QPointF d = piece.rect.center() - from.center();
        const double along = d.x() * way.x() + d.y() * way.y();
        const double aside = std::abs(d.x() * way.y() - d.y() * way.x());
        double score;
        if (std::abs(along) < kSamePlace && aside < kSamePlace) {
            // A piece on the very same spot: right and down go to the higher
            // numbers, left and up to the lower, the nearest number first.
            if ((piece.piece > current) != forward) continue;
            score = -1.0 / (1 + std::abs(piece.piece - current));
        } else {
            if (along < kSamePlace) continue;
            score = along + kAsideWeight * aside;
        }
        if (score < bestScore || (score == bestScore && piece.piece < best)) {
            bestScore = score;
            best = piece.piece;
        }
    }
    return best;
}

QPointF carryStep(QPointF at, QSizeF size, Direction direction, int cells, const Grid& grid)
{
    const QPointF half(size.width() / 2, size.height() / 2);
    const QPointF centre = at + half;
    if (overGrid(centre, grid)) {
        const QPointF cell = nearestCellCentre(centre, grid);
        const QPointF off = centre - cell;
        // Off the cells: the first press only puts it on one.
        if (std::abs(off.x()) > kSamePlace || std::abs(off.y()) > kSamePlace) return cell - half;
    }
    const QPointF way = unit(direction);
    QPointF moved =
        centre + QPointF(way.x() * grid.cell.width() * cells, way.y() * grid.cell.height() * cells);
    if (overGrid(moved, grid)) moved = nearestCellCentre(moved, grid);
    return moved - half;
}

} // namespace KeyPlay
