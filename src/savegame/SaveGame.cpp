#include "savegame/SaveGame.h"

#include "board/BoardRoutines.h"
#include "game/CommandTable.h"
#include "game/Game.h"
#include "pieces/PieceRoutines.h"
#include "platform/PictureFile.h"
#include "platform/Services.h"
#include "rules/Deal.h"
#include "rules/GridInput.h"
#include "rules/SaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace SaveGame {

namespace {
QString saveTitle()
{
    return QCoreApplication::translate("SaveGame", "Save the Game");
}
// A saved game is a few lines per piece; anything far larger is not one.
constexpr qint64 kMaxSaveFileBytes = 1 << 20;

// Where the game on the board is saved: beside its picture, as the picture's
// path followed by ".tsl". A game taken up from the file of that name with the
// extension in other letter case (NAME.TSL) goes back into that file, so that
// finishing it, which deletes that file, leaves no saved game of it behind.
QString savedGamePath(const GameState& s)
{
    const QString extension = QStringLiteral(".tsl");
    const QString& resumed = s.resumedSavePath;
    auto absolute = [](const QString& path) {
        return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    };
    // A file moved away from its picture is not beside it: the game goes
    // beside the picture then, as any other.
    if (resumed.endsWith(extension, Qt::CaseInsensitive) &&
        absolute(resumed.chopped(extension.size())) == absolute(s.boardPicturePath))
        return s.boardPicturePath + resumed.right(extension.size());
    return s.boardPicturePath + extension;
}
// The saved game's grid, arrangement and pieces as the state of the board:
// fixed pieces in their home cells, loose ones there too until they are
// gathered.
void putGameInPlace(Game& game, const SaveFile::SavedGame& saved, const QString& savePath)
{
    GameState& s = game.s;
    s.rowsBox = saved.rows;
    s.columnsBox = saved.columns;
    Board::layGrid(game, GridInput::wholeCount(saved.rows), GridInput::wholeCount(saved.columns),
                   saved.rows, saved.columns);
    s.resumingGame = true;
    s.resumedSavePath = savePath;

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

bool saveAsIs(Game& game)
{
    GameState& s = game.s;
    Controls& c = game.c;
    // The game is saved beside the picture on the board. That is picturePath,
    // except after a cancelled or refused pick, which leaves picturePath naming
    // another file (or none) while this picture stays in play: saved under that
    // name, the game would come back with the wrong picture, or not at all.
    const QString picture = s.boardPicturePath;
    const QString path = savedGamePath(s);

    SaveFile::SavedGame saved;
    saved.picturePath = picture;
    saved.rows = s.gridRowsTyped;
    saved.columns = s.gridColumnsTyped;
    saved.arrangementMode = Arrangements::savedMode(s.arrangement);
    for (int i = 0; i < s.pieceCount; ++i)
        saved.pieces.push_back(
            {static_cast<bool>(s.piecePlaced[i]), s.pieceOrientation[i], s.pieceSlot[i]});

    auto refuse = [&](const QString& why) {
        game.services.messageBox(
            c.window,
            QCoreApplication::translate("SaveGame", "The game could not be saved in %1\n%2")
                .arg(path, why),
            MessageCode::kError, saveTitle());
    };
    // A file that could not be taken up again is no saved game, and writing
    // it would replace whatever good one had that name.
    if (!SaveFile::readsBack(saved)) {
        refuse(QCoreApplication::translate("SaveGame",
                                           "A saved game cannot hold the name of its picture."));
        return false;
    }

    // Written beside the old file and swapped in only when complete, so a full
    // disk or a read-only folder never leaves a cut-off game behind. The
    // explicit flush matters: commit() flushes too but does not heed a write
    // that the disk cut short, and would swap the cut-off file in.
    QSaveFile file(path);
    const QByteArray bytes = SaveFile::write(saved);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        const QString why = file.errorString();
        file.cancelWriting();
        refuse(why);
        return false;
    }
    s.changedSinceSave = false;
    game.services.messageBox(c.window,
                             QCoreApplication::translate("SaveGame", "Game saved in %1").arg(path),
                             0, saveTitle());
    return true;
}

bool mayLeave(Game& game)
{
    if (!CommandTable::isEnabled(Command::SaveAsIs, game.s)) return true;
    const QString question =
        QCoreApplication::translate("SaveGame", "Save the game before leaving?");
    switch (game.services.askToSave(game.c.window, question, saveTitle())) {
    case SaveAnswer::Save:
        // A save that failed would lose the game: the program stays.
        return saveAsIs(game);
    case SaveAnswer::DontSave: return true;
    case SaveAnswer::Cancel: return false;
    }
    return false;
}

bool resumeSavedGame(Game& game)
{
    GameState& s = game.s;
    // Only a plain file: a pipe or a device named like a saved game would
    // block the read or never end.
    if (!QFileInfo(s.picturePath).isFile()) return false;
    QFile file(s.picturePath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSaveFileBytes) return false;
    const QByteArray bytes = file.read(kMaxSaveFileBytes);
    file.close();
    const SaveFile::Parsed parsed = SaveFile::parse(bytes, kMaxPieces);
    if (!parsed.ok()) return false;
    const SaveFile::SavedGame& saved = parsed.game;
    const PictureFile::Loaded loaded = Board::loadPicture(game, saved.picturePath);
    if (!loaded.ok() || loaded.picture.isNull()) return false;

    // Everything is sound: only now does the board change.
    const QString savePath = s.picturePath;
    s.picturePath = saved.picturePath;
    Board::putPictureOnBoard(game, loaded.picture, saved.picturePath);
    putGameInPlace(game, saved, savePath);
    // A cut that fails has told the player why and left the grid laid.
    if (Pieces::cutAndShowPieces(game)) Pieces::gatherPieces(game);
    return true;
}

} // namespace SaveGame
