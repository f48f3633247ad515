// A whole game put back on the board as a record has it: after a crash, or
// when "Clear Puzzle" is taken back.
#include "board/BoardRoutines.h"
#include "game/Game.h"
#include "pieces/PieceRoutines.h"
#include "platform/PictureFile.h"
#include "platform/Services.h"
#include "rules/GatherPlan.h"
#include "rules/GridInput.h"
#include "workflow/WorkflowRoutines.h"

namespace Workflow {

namespace {
// The names the pick of the game's file gave: a game taken up from a saved
// file keeps that file's.
void nameFiles(GameState& s, const GameRecord& r)
{
    const GridInput::PathParts parts =
        GridInput::splitPath(r.savedGamePath.isEmpty() ? r.picturePath : r.savedGamePath);
    s.picturePath = r.picturePath;
    s.pictureBaseName = parts.baseName;
    s.pictureExtension = parts.extension;
    s.resumingGame = !r.savedGamePath.isEmpty();
    s.resumedSavePath = r.savedGamePath;
}

// The grid, the split between the areas and the pieces as the record has
// them, not yet shown.
void putInPlace(Game& game, const GameRecord& r)
{
    GameState& s = game.s;
    s.rowsBox = r.rowsTyped;
    s.columnsBox = r.columnsTyped;
    Board::layGrid(game, r.rows, r.columns, r.rowsTyped, r.columnsTyped);
    nameFiles(s, r);
    s.arrangement = r.arrangement;
    s.zoomLevel = r.zoomLevel;
    s.referenceViewWidth = r.referenceViewWidth;
    s.referenceViewHeight = r.referenceViewHeight;
    s.commandPanelShown = r.commandPanelShown;
    showAreas(game);
    s.sizePieces(r.pieceCount());
    for (int i = 0; i < r.pieceCount(); ++i) {
        s.piecePlaced[i] = r.placed[size_t(i)];
        s.pieceOrientation[i] = r.orientation[size_t(i)];
        s.pieceSlot[i] = r.slot[size_t(i)];
        s.piecePosition[i] = r.position[size_t(i)];
    }
}
} // namespace

bool restoreGame(Game& game, const GameRecord& r)
{
    const PictureFile::Loaded loaded = Board::loadPicture(game, r.picturePath, Board::Cut::AtOnce);
    if (!loaded.ok() || loaded.picture.isNull() || r.pieceCount() != r.rows * r.columns)
        return false;
    GameState& s = game.s;
    if (s.phase > Phase::PictureLoaded) clearBoard(game);
    s.viewMenuOffered = true;
    s.tryGridCaptions = false;
    Board::putPictureOnBoard(game, loaded.picture, r.picturePath);
    putInPlace(game, r);
    // A cut that fails has told the player why and left the grid laid.
    if (!Pieces::cutAndShowPieces(game, Pieces::Placing::WhereTheyLay)) return true;
    if (GatherPlan::keepsLoosePiecesOnTop(s.pieceCount)) Pieces::raiseLoosePieces(game);
    s.playClock.start(game.services.clockMilliseconds(), r.playedMilliseconds);
    s.changedSinceSave = r.unsavedChanges;
    Pieces::settleCompletion(game);
    Pieces::showProgress(game);
    Board::magnifyTo(game, r.magnification);
    return true;
}

} // namespace Workflow
