/*
 * Keeps the undo and redo stacks of steps. begin snapshots the layout and a record of each piece
 * present. commit compares each snapshot with the state now and keeps, as one step, the earlier
 * layout plus the earlier records of only the pieces that changed. A gesture that changed nothing
 * adds no step. recordBoard pushes a whole-board step instead, and every step added through push
 * empties the redo stack.
 */
#include "game/History.h"

#include "game/GameState.h"

void History::clear()
{
    undo_.clear();
    redo_.clear();
    open_ = false;
    before_.clear();
}

BoardLayout layoutOf(const GameState& s)
{
    return {s.zoomLevel, s.referenceViewWidth, s.referenceViewHeight, s.commandPanelShown};
}

PieceRecord recordOfPiece(const GameState& s, int index)
{
    const QPointF at = s.piecePosition[size_t(index)];
    return {static_cast<quint16>(index), static_cast<quint8>(s.pieceOrientation[size_t(index)]),
            s.isPlaced(index), static_cast<float>(at.x()), static_cast<float>(at.y())};
}

void History::begin(const GameState& s)
{
    // A gesture left open becomes its own step before its snapshot is overwritten.
    if (open_) commit(s);
    open_ = true;
    layoutBefore_ = layoutOf(s);
    before_.clear();
    before_.reserve(size_t(s.pieceCount));
    for (int i = 0; i < s.pieceCount; ++i)
        if (s.hasPiece(i)) before_.push_back(recordOfPiece(s, i));
}

bool History::commit(const GameState& s)
{
    if (!open_) return false;
    open_ = false;
    HistoryStep step;
    step.layout = layoutBefore_;
    for (const PieceRecord& was : before_) {
        // A piece gone since begin has nothing to compare with and is skipped.
        if (!s.hasPiece(was.index)) continue;
        const PieceRecord now = recordOfPiece(s, was.index);
        if (now.orientation != was.orientation || now.placed != was.placed || now.x != was.x ||
            now.y != was.y)
            step.pieces.push_back(was);
    }
    before_.clear();
    before_.shrink_to_fit();
    if (step.pieces.empty() && step.layout == layoutOf(s)) return false;
    step.pieces.shrink_to_fit();
    push(std::move(step));
    return true;
}

void History::recordBoard(std::shared_ptr<const GameRecord> board)
{
    open_ = false;
    HistoryStep step;
    step.kind = HistoryStep::Kind::Board;
    step.board = std::move(board);
    push(std::move(step));
}

void History::push(HistoryStep step)
{
    undo_.push_back(std::move(step));
    redo_.clear();
}

HistoryStep History::takeUndo()
{
    // The stack must not be empty, since back() on an empty vector is undefined.
    HistoryStep step = std::move(undo_.back());
    undo_.pop_back();
    return step;
}

HistoryStep History::takeRedo()
{
    HistoryStep step = std::move(redo_.back());
    redo_.pop_back();
    return step;
}
