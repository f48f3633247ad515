// Play with the keys: a focus that goes from loose piece to loose piece, and
// the focused piece picked up, carried cell by cell, turned, turned over,
// freed and put down, as the pointer's gestures do.
#include "game/Game.h"
#include "pieces/Gestures.h"
#include "pieces/PieceRoutines.h"
#include "platform/Announce.h"
#include "platform/RepaintBatch.h"
#include "rules/DragRules.h"

#include <algorithm>

namespace Pieces {

namespace {
// The pointer's codes for the gestures the keys stand for.
constexpr int kLeft = 1, kRight = 2, kShift = 1, kCtrl = 2;

QRectF pieceRect(const GameState& s, int index)
{
    return {s.piecePosition[index], pieceSize(s, index)};
}

std::vector<KeyPlay::Loose> loosePieces(const Game& game)
{
    const GameState& s = game.s;
    std::vector<KeyPlay::Loose> loose;
    for (int i = 0; i < s.pieceCount; ++i) {
        const ImageView* view = game.c.pieceViews->at(i);
        if (s.hasPiece(i) && !s.isPlaced(i) && view && view->visible())
            loose.push_back({i, pieceRect(s, i)});
    }
    return loose;
}

void keepInView(Game& game, int index)
{
    if (game.s.hasPiece(index)) game.c.boardView->keepInView(pieceRect(game.s, index));
}

void focusOn(Game& game, int index)
{
    GameState& s = game.s;
    const int was = s.focusedPiece;
    s.focusedPiece = index;
    if (was != index && s.hasPiece(was)) showMarks(game, was);
    showMarks(game, index);
    keepInView(game, index);
    Announce::focusMoved(game.c.pieceViews->at(index));
}

// The focus where the player starts: on the loose piece nearest the top left
// of what the window shows of the board.
void showFirstFocus(Game& game)
{
    const int first =
        KeyPlay::nearestTo(loosePieces(game), game.c.boardView->toTwips(QPointF(0, 0)));
    if (first >= 0) focusOn(game, first);
}

// The focused piece, when the pointer's gesture `button` + `shift` on it
// would be `gesture` in this arrangement; -1 otherwise.
int focusedFor(const Game& game, int button, int shift, DragRules::Gesture gesture)
{
    const GameState& s = game.s;
    const int index = s.focusedPiece;
    if (!s.hasPiece(index)) return -1;
    const DragRules::Gesture would =
        DragRules::gesture(s.isPlaced(index), button, shift, DragRules::allowedBy(s.arrangement));
    return would == gesture ? index : -1;
}

// The focused piece turned to `code` in place, or as it is carried: one step
// to take back, or part of the carry's.
void turnFocusedTo(Game& game, int index, int code, bool parityChanged)
{
    GameState& s = game.s;
    if (!s.carriedByKeys) s.history.begin(s);
    drawCode(game, index, code, parityChanged);
    if (s.carriedByKeys) {
        placeOutline(game, index);
    } else {
        s.history.commit(s);
    }
    keepInView(game, index);
    Announce::nameChanged(game.c.pieceViews->at(index));
}

void pickUp(Game& game, int index)
{
    GameState& s = game.s;
    endDrag(game); // a pointer's drag under way ends first
    s.history.begin(s);
    s.carriedByKeys = true;
    s.pickedUpFrom.clear();
    s.pickedUpFrom.push_back(recordOfPiece(s, index));
    if (s.isSelected(index))
        for (int piece : s.selection)
            if (piece != index && !s.isPlaced(piece))
                s.pickedUpFrom.push_back(recordOfPiece(s, piece));
    ImageView* view = game.c.pieceViews->at(index);
    raiseIfBigBoard(game, view);
    placeOutline(game, index);
    Announce::nameChanged(view);
}

void letGoOfCarried(Game& game)
{
    GameState& s = game.s;
    s.carriedByKeys = false;
    s.pickedUpFrom.clear();
    hideOutline(game);
    s.history.commit(s);
    if (s.hasPiece(s.focusedPiece)) Announce::nameChanged(game.c.pieceViews->at(s.focusedPiece));
}
} // namespace

bool isCarriedByKeys(const Game& game)
{
    return game.s.carriedByKeys;
}

void moveFocus(Game& game, KeyPlay::Direction direction)
{
    const GameState& s = game.s;
    if (!s.hasPiece(s.focusedPiece)) {
        showFirstFocus(game);
        return;
    }
    const int next = KeyPlay::nextInDirection(loosePieces(game), s.focusedPiece,
                                              pieceRect(s, s.focusedPiece), direction);
    if (next >= 0)
        focusOn(game, next);
    else
        keepInView(game, s.focusedPiece); // where it stands, the focus shows
}

void focusFirstInGatheringOrder(Game& game)
{
    const GameState& s = game.s;
    auto loose = [&](int i) {
        const ImageView* view = game.c.pieceViews->at(i);
        return s.hasPiece(i) && !s.isPlaced(i) && view && view->visible();
    };
    for (int piece : s.gatherOrder)
        if (loose(piece)) {
            focusOn(game, piece);
            return;
        }
    // Not gathered since the deal: the pieces as they were dealt, slot by slot.
    int first = -1;
    for (int i = 0; i < s.pieceCount; ++i)
        if (loose(i) && (first < 0 || s.pieceSlot[i] < s.pieceSlot[first])) first = i;
    if (first >= 0) focusOn(game, first);
}

void pickUpOrPutDown(Game& game)
{
    GameState& s = game.s;
    const int index = s.focusedPiece;
    if (s.carriedByKeys) {
        // Put down where it lies: an upright piece on its own cell snaps home
        // as a drag's drop does.
        s.pointerX = s.piecePosition[index].x();
        s.pointerY = s.piecePosition[index].y();
        snapIfHome(game, index);
        letGoOfCarried(game);
        return;
    }
    if (!s.hasPiece(index)) {
        showFirstFocus(game);
        return;
    }
    if (!s.isPlaced(index)) pickUp(game, index);
}

void carryByKeys(Game& game, KeyPlay::Direction direction, int cells)
{
    const GameState& s = game.s;
    const int index = s.focusedPiece;
    if (!s.carriedByKeys || !s.hasPiece(index)) return;
    const KeyPlay::Grid grid{QPointF(s.gridLeft, s.gridTop), QSizeF(s.cellWidth, s.cellHeight),
                             s.rows(), s.columns()};
    const QPointF at = s.piecePosition[index];
    // Near the board's edge or the reference picture, Ctrl + arrow goes as
    // far as the piece may.
    for (int n = cells; n >= 1; --n)
        if (carryTo(game, index, KeyPlay::carryStep(at, pieceSize(s, index), direction, n, grid)))
            break;
    keepInView(game, index);
}

void putBack(Game& game)
{
    GameState& s = game.s;
    if (!s.carriedByKeys) return;
    {
        RepaintBatch putting(game.c.board);
        for (const PieceRecord& piece : s.pickedUpFrom) {
            const int i = piece.index;
            if (!s.hasPiece(i)) continue;
            s.piecePosition[i] = QPointF(piece.x, piece.y);
            if (s.pieceOrientation[i] != piece.orientation) {
                s.pieceOrientation[i] = piece.orientation;
                renderPiece(game, i, false);
            } else {
                showPieceAt(game, i);
            }
        }
    }
    letGoOfCarried(game);
    keepInView(game, s.focusedPiece);
}

void turnByKeys(Game& game, int quarters)
{
    const int index = focusedFor(game, kLeft, kCtrl, DragRules::Gesture::QuarterTurn);
    if (index < 0 || quarters == 0) return;
    const Orientation turned = Orientation(game.s.pieceOrientation[index]).quarterTurns(quarters);
    turnFocusedTo(game, index, turned.code(), quarters % 2 != 0);
}

void turnOverByKeys(Game& game)
{
    const int index = focusedFor(game, kLeft, kShift, DragRules::Gesture::TurnOver);
    if (index < 0) return;
    turnFocusedTo(game, index, Orientation(game.s.pieceOrientation[index]).turnedOver().code(),
                  false);
}

void freeByKeys(Game& game)
{
    GameState& s = game.s;
    const int index = focusedFor(game, kRight, 0, DragRules::Gesture::Free);
    if (index < 0) return;
    s.history.begin(s);
    freePiece(game, index);
    s.history.commit(s);
    // Loose again, it is not left under the other loose pieces.
    raiseIfBigBoard(game, game.c.pieceViews->at(index));
}

} // namespace Pieces
