/*
 * Copies the game state into a GameRecord: the grid, the arrangement, the per-piece arrays, the
 * layout, the magnification, the time played and the unsaved flag.
 */
#include "game/Records.h"

#include "game/GameState.h"

GameRecord recordOf(const GameState& s, qint64 playedMilliseconds)
{
    GameRecord r;
    r.picturePath = s.boardPicturePath;
    // Only a resumed game keeps its save path; a new deal records an empty one.
    r.savedGamePath = s.resumingGame ? s.resumedSavePath : QString();
    r.rowsTyped = s.gridRowsTyped;
    r.columnsTyped = s.gridColumnsTyped;
    r.rows = s.rows();
    r.columns = s.columns();
    r.arrangement = s.arrangement;
    const size_t count = size_t(qMax(0, s.pieceCount));
    r.placed.reserve(count);
    r.orientation.reserve(count);
    r.slot.reserve(count);
    r.position.reserve(count);
    // Copying stops at the first index without a piece, so the four arrays keep equal lengths;
    // with a pieceCount of zero or below they stay empty.
    for (size_t i = 0; i < count && s.hasPiece(int(i)); ++i) {
        r.placed.push_back(s.piecePlaced[i]);
        r.orientation.push_back(s.pieceOrientation[i]);
        r.slot.push_back(s.pieceSlot[i]);
        r.position.push_back(s.piecePosition[i]);
    }
    r.zoomLevel = s.zoomLevel;
    r.referenceViewWidth = s.referenceViewWidth;
    r.referenceViewHeight = s.referenceViewHeight;
    r.commandPanelShown = s.commandPanelShown;
    r.magnification = s.magnification;
    r.playedMilliseconds = playedMilliseconds;
    r.unsavedChanges = s.changedSinceSave;
    return r;
}
