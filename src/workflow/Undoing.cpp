// Taking steps back and doing them again: a gesture's pieces as they lay
// before it, a zoom step's split, a cleared board put back.
#include "board/BoardRoutines.h"
#include "game/Game.h"
#include "game/Records.h"
#include "pieces/PieceRoutines.h"
#include "platform/RepaintBatch.h"
#include "platform/Services.h"
#include "rules/GatherPlan.h"
#include "workflow/WorkflowRoutines.h"

#include <QCoreApplication>
#include <optional>

namespace Workflow {

namespace {
// A drag under way is over, as one step; the pieces the step moves are
// selected no more.
void endGesture(Game& game)
{
    Pieces::endDrag(game);
    Pieces::letSelectionGo(game);
}

// The pieces of `step` put as it has them, and the split with them; the step
// that puts them back as they are now.
HistoryStep applyPieces(Game& game, const HistoryStep& step)
{
    GameState& s = game.s;
    HistoryStep undone;
    undone.layout = layoutOf(s);
    for (const PieceRecord& piece : step.pieces)
        if (s.hasPiece(piece.index)) undone.pieces.push_back(recordOfPiece(s, piece.index));
    if (!(step.layout == layoutOf(s))) {
        s.zoomLevel = step.layout.zoomLevel;
        s.referenceViewWidth = step.layout.referenceViewWidth;
        s.referenceViewHeight = step.layout.referenceViewHeight;
        s.commandPanelShown = step.layout.commandPanelShown;
        showAreas(game);
    }
    RepaintBatch batch(game.c.board);
    std::vector<int> freed, fixed;
    for (const PieceRecord& piece : step.pieces) {
        const int i = piece.index;
        if (!s.hasPiece(i)) continue;
        if (s.piecePlaced[i] != piece.placed) (piece.placed ? fixed : freed).push_back(i);
        s.piecePlaced[i] = piece.placed;
        s.piecePosition[i] = QPointF(piece.x, piece.y);
        if (s.pieceOrientation[i] != piece.orientation) {
            s.pieceOrientation[i] = piece.orientation;
            Pieces::renderPiece(game, i, false);
        } else {
            Pieces::showPieceAt(game, i);
        }
    }
    // On a big board a piece loose again lies above the fixed ones, and one
    // fixed again beneath the loose ones.
    if (GatherPlan::keepsLoosePiecesOnTop(s.pieceCount)) {
        for (int i : freed)
            game.c.pieceViews->at(i)->stackUnder(game.c.outlineTop);
        for (int i : fixed)
            Pieces::stackUnderLoosePieces(game, i);
    }
    Pieces::settleCompletion(game);
    Pieces::showProgress(game);
    return undone;
}

// The board a clear took away, put back; the step that clears it again.
HistoryStep applyBoard(Game& game, const HistoryStep& step)
{
    if (!restoreGame(game, *step.board)) {
        game.services.messageBox(
            game.c.window,
            QCoreApplication::translate("Undo", "The board cannot be put back: its picture %1 "
                                                "cannot be read.")
                .arg(step.board->picturePath),
            MessageCode::kError, QCoreApplication::translate("Undo", "Undo"));
        game.s.history.clear();
        return {};
    }
    HistoryStep clearing;
    clearing.kind = HistoryStep::Kind::Clearing;
    return clearing;
}

// The board cleared again; the step that puts it back.
HistoryStep applyClearing(Game& game)
{
    GameState& s = game.s;
    HistoryStep board;
    board.kind = HistoryStep::Kind::Board;
    board.board = std::make_shared<const GameRecord>(
        recordOf(s, s.playClock.elapsed(game.services.clockMilliseconds())));
    clearBoard(game);
    return board;
}

// Applies `step`; the step that takes it back, none when it could not be
// applied.
std::optional<HistoryStep> apply(Game& game, const HistoryStep& step)
{
    switch (step.kind) {
    case HistoryStep::Kind::Pieces: return applyPieces(game, step);
    case HistoryStep::Kind::Board: {
        HistoryStep clearing = applyBoard(game, step);
        if (clearing.kind != HistoryStep::Kind::Clearing) return std::nullopt;
        return clearing;
    }
    case HistoryStep::Kind::Clearing: return applyClearing(game);
    }
    return std::nullopt;
}
// Pieces moved back are progress; a board put back is as it was, saved or
// not, and kept for a crash either way.
void noteChange(GameState& s, const HistoryStep& step)
{
    if (step.kind == HistoryStep::Kind::Pieces)
        s.markChanged();
    else
        ++s.changeCount;
}
} // namespace

void undo(Game& game)
{
    GameState& s = game.s;
    endGesture(game);
    if (!s.history.canUndo()) return;
    const HistoryStep step = s.history.takeUndo();
    if (std::optional<HistoryStep> back = apply(game, step)) s.history.pushRedo(std::move(*back));
    noteChange(s, step);
}

void redo(Game& game)
{
    GameState& s = game.s;
    endGesture(game);
    if (!s.history.canRedo()) return;
    const HistoryStep step = s.history.takeRedo();
    if (std::optional<HistoryStep> back = apply(game, step)) s.history.pushUndo(std::move(*back));
    noteChange(s, step);
}

void gather(Game& game)
{
    GameState& s = game.s;
    const bool kept = s.phase >= Phase::Playing;
    if (kept) s.history.begin(s);
    Pieces::gatherPieces(game);
    if (kept) s.history.commit(s);
}

} // namespace Workflow
