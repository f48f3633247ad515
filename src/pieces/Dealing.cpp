// Dealing: a new game's pieces on shuffled slots with drawn codes, each piece
// shown, and play begun.
#include "board/BoardRoutines.h"
#include "game/Game.h"
#include "pieces/Cutting.h"
#include "pieces/PieceRoutines.h"
#include "platform/BusyPointer.h"
#include "platform/RepaintBatch.h"
#include "platform/Services.h"
#include "rules/Deal.h"
#include "rules/Geometry.h"

namespace Pieces {

void putOnSlot(GameState& s, int index, int slot)
{
    const QPointF at = Geometry::slotPosition(slot, {s.gridLeft, s.gridTop},
                                              {s.cellWidth, s.cellHeight}, s.columns());
    s.piecePosition[index] = QPointF(static_cast<float>(at.x()), static_cast<float>(at.y()));
}

namespace {
int orientationRange(const GameState& s)
{
    return orientationRangeFor(Arrangements::savedMode(s.arrangement), s.orientationRange);
}

// Each piece onto a slot drawn from the pool, with a code drawn from the
// arrangement's range, every piece loose.
void dealNewGame(Game& game)
{
    GameState& s = game.s;
    const int count = s.rows() * s.columns();
    s.sizePieces(count);
    SlotPool pool(count);
    for (int i = 0; i < count; ++i) {
        game.services.reseedFromClock();
        s.pieceSlot[i] = pool.take(pool.positionFor(game.services.random()));
        putOnSlot(s, i, s.pieceSlot[i]);
        s.orientationRange = orientationRange(s);
        s.pieceOrientation[i] = drawOrientation(s.orientationRange, game.services.random());
    }
}

// One view per piece, each drawn where the state has it; false when the
// scratch surface could not be had for a turned piece (the cut is then
// abandoned).
bool showPieces(Game& game, BusyPointer& busy, Placing placing)
{
    GameState& s = game.s;
    Controls& c = game.c;
    const int count = s.rows() * s.columns();
    ImageView* templ = c.pieceViews->at(kTemplatePiece);
    templ->resize(s.cellWidth, s.cellHeight);
    templ->setStretch(true);
    s.templateHeight = s.cellHeight;
    RepaintBatch dealing(c.board);
    for (int i = 0; i < count; ++i) {
        c.pieceViews->create(i);
        // A view being dealt stands upright on its slot; one put back lies
        // where it lay.
        renderPiece(game, i,
                    placing == Placing::OnHomeCells && Orientation(s.pieceOrientation[i]).isOdd());
        // A turned piece needs the surface at its turned size, made anew.
        if (c.scratchSurface.image().isNull()) {
            abandonCut(game, busy, CutFailure::NoMemory, i + 1);
            return false;
        }
    }
    return true;
}

void beginPlay(Game& game)
{
    GameState& s = game.s;
    s.pieceCount = s.rows() * s.columns();
    s.phase = Phase::Playing;
    s.changedSinceSave = false;
    ++s.changeCount;
    s.playClock.start(game.services.clockMilliseconds());
    showProgress(game);
    Board::placeGhostPicture(game);
}

bool validGrid(const GameState& s)
{
    return s.rows() >= 2 && s.columns() >= 2 && s.rows() * s.columns() <= kMaxPieces;
}
} // namespace

void makePuzzle(Game& game)
{
    GameState& s = game.s;
    s.history.clear();
    s.chosenSavePath.clear();
    // A saved game whose cut failed is cut again as it was saved.
    if (s.resumingGame) {
        cutAndShowPieces(game, Placing::OnHomeCells);
        return;
    }
    if (!validGrid(s)) return;
    BusyPointer busy;
    if (!cutPicture(game, busy)) return;
    ++s.boardSerial;
    dealNewGame(game);
    if (!showPieces(game, busy, Placing::OnHomeCells)) return;
    beginPlay(game);
}

void removePieces(Game& game)
{
    Controls& c = game.c;
    letSelectionGo(game);
    game.s.focusedPiece = kNoPiece;
    game.s.gatherOrder.clear();
    std::vector<int> pieces;
    c.pieceViews->forEach([&pieces](int index, ImageView*) {
        if (index != kTemplatePiece) pieces.push_back(index);
    });
    RepaintBatch removing(c.board);
    for (int index : pieces)
        c.pieceViews->remove(index);
    removing.end();
    endDrag(game);
}

bool cutAndShowPieces(Game& game, Placing placing)
{
    GameState& s = game.s;
    if (!validGrid(s) || s.pieceOrientation.size() != size_t(s.rows() * s.columns() + 1))
        return false;
    BusyPointer busy;
    if (!cutPicture(game, busy)) return false;
    ++s.boardSerial;
    if (placing == Placing::OnHomeCells)
        for (int i = 0; i < s.rows() * s.columns(); ++i)
            putOnSlot(s, i, i);
    s.orientationRange = orientationRange(s);
    if (!showPieces(game, busy, placing)) return false;
    beginPlay(game);
    return true;
}

} // namespace Pieces
