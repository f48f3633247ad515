// Taking up a saved game: the whole file checked, then the game put in place
// and shown, its loose pieces gathered, its time played going on.
#include "board/BoardRoutines.h"
#include "game/Game.h"
#include "pieces/PieceRoutines.h"
#include "platform/PictureFile.h"
#include "platform/Services.h"
#include "rules/Deal.h"
#include "rules/GridInput.h"
#include "rules/SaveFile.h"
#include "savegame/SaveGame.h"
#include "savegame/SavedFiles.h"

#include <QFile>
#include <QFileInfo>

namespace SaveGame {

namespace {
// The saved game's grid, arrangement and pieces as the state of the board.
void putGameInPlace(Game& game, const SaveFile::SavedGame& saved, const QString& savePath)
{
    GameState& s = game.s;
    s.rowsBox = saved.rows;
    s.columnsBox = saved.columns;
    Board::layGrid(game, GridInput::wholeCount(saved.rows), GridInput::wholeCount(saved.columns),
                   saved.rows, saved.columns);
    s.resumingGame = true;
    s.resumedSavePath = savePath;
    s.chosenSavePath.clear();

    const int count = static_cast<int>(saved.pieces.size());
    s.sizePieces(count);
    for (int i = 0; i < count; ++i) {
        const SaveFile::Piece& piece = saved.pieces[size_t(i)];
        s.piecePlaced[i] = piece.placed;
        s.pieceOrientation[i] = piece.orientation;
        s.pieceSlot[i] = piece.slot;
    }
    // A mode outside 1 to 4 leaves the arrangement as it is. Either way the
    // game is played under an arrangement whose gestures bring every piece
    // upright: a file whose pieces need more (turned pieces under "Translate
    // only", as a game dealt with no item ticked was saved) gets the one that
    // allows it.
    const int mode = Arrangements::fromSavedMode(saved.arrangementMode)
                         ? saved.arrangementMode
                         : Arrangements::savedMode(s.arrangement);
    s.arrangement = *Arrangements::fromSavedMode(arrangementToFinish(mode, s.pieceOrientation));
}
} // namespace

bool resumeSavedGame(Game& game)
{
    GameState& s = game.s;
    // Only a plain file: a pipe or a device named like a saved game would
    // block the read or never end.
    if (!QFileInfo(s.picturePath).isFile()) return false;
    QFile file(s.picturePath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMostSavedGameBytes) return false;
    const QByteArray bytes = file.read(kMostSavedGameBytes);
    file.close();
    const SaveFile::Parsed parsed = SaveFile::parse(bytes, kMaxPieces);
    if (!parsed.ok()) return false;
    const SaveFile::SavedGame& saved = parsed.game;
    const PictureFile::Loaded loaded = Board::loadPicture(game, saved.picturePath, Board::Cut::AtOnce);
    if (!loaded.ok() || loaded.picture.isNull()) return false;

    // Everything is sound: only now does the board change.
    const QString savePath = s.picturePath;
    s.picturePath = saved.picturePath;
    Board::putPictureOnBoard(game, loaded.picture, saved.picturePath);
    putGameInPlace(game, saved, savePath);
    // A cut that fails has told the player why and left the grid laid.
    if (Pieces::cutAndShowPieces(game, Pieces::Placing::OnHomeCells)) {
        // The time played before goes on.
        s.playClock.start(game.services.clockMilliseconds(), timePlayed(game.services, bytes));
        Pieces::showProgress(game);
        Pieces::gatherPieces(game);
        // Laid out anew, the game is as it was saved; its history starts here.
        s.changedSinceSave = false;
        s.history.clear();
    }
    return true;
}

} // namespace SaveGame
