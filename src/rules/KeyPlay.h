#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

// Playing with the keyboard alone: what a key means during play, which piece
// the focus goes to, and where a carried piece goes with each press. Plain
// functions of twips.
namespace KeyPlay {

enum class Direction { Left, Right, Up, Down };

enum class Action {
    None,
    MoveFocus,       // an arrow: the focus to the nearest loose piece that way
    Carry,           // an arrow while a piece is picked up
    FocusFirst,      // Home: the first loose piece of the gathering's order
    PickUpOrPutDown, // Space or Return
    PutBack,         // Escape while a piece is picked up
    TurnForward,     // D, as Ctrl + click turns
    TurnBack,        // A, the other way
    TurnOver,        // F, as Shift + click turns over
    Free,            // Delete, as a right click frees
    Scroll,          // Shift + arrow, with nothing picked up
};

struct KeyAction {
    Action action = Action::None;
    Direction direction = Direction::Right;
    int cells = 1; // how far one press carries: five cells with Ctrl
};

constexpr int kCellsWithCtrl = 5;

// What key `key` (Qt's code) means during play, with the modifiers held and
// a piece picked up or not. Alt leaves every key to the menus and buttons.
KeyAction actionFor(int key, bool shift, bool ctrl, bool alt, bool carrying);

// A loose piece and where its view lies.
struct Loose {
    int piece;
    QRectF rect;
};

// The loose piece whose top left corner lies nearest `corner`; -1 when there
// is none.
int nearestTo(const std::vector<Loose>& loose, QPointF corner);

// From a piece lying at `from` (number `current`), the nearest loose piece
// whose centre lies in `direction`: straight on counts more than aside.
// Pieces with the same centre follow one another by number. -1 when none
// lies that way.
int nextInDirection(const std::vector<Loose>& loose, int current, QRectF from, Direction direction);

struct Grid {
    QPointF origin;
    QSizeF cell;
    int rows = 0, columns = 0;
};

// Where a carried piece of `size` lying at `at` (its top left corner) goes
// with one press that carries it `cells` cells in `direction`. Over the grid
// it lies exactly on a cell, centred there: a piece that lies over the grid
// off its cells is first put on the nearest one, and a step that brings a
// piece over the grid from outside ends on the nearest cell. Elsewhere it
// moves by the cell's size.
QPointF carryStep(QPointF at, QSizeF size, Direction direction, int cells, const Grid& grid);

} // namespace KeyPlay
