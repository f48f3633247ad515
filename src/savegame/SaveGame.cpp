// Saving the game on the board: beside its picture, or where the player
// chooses when that folder will not take it, never over another game unasked.
#include "savegame/SaveGame.h"

#include "game/CommandTable.h"
#include "game/Game.h"
#include "platform/Services.h"
#include "rules/SaveFile.h"
#include "savegame/SavedFiles.h"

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

// Where the game on the board is saved: where the player chose to save it,
// or beside its picture, as the picture's path followed by ".tsl". A game
// taken up from the file of that name with the extension in other letter
// case (NAME.TSL) goes back into that file, so that finishing it, which
// deletes that file, leaves no saved game of it behind.
QString savedGamePath(const GameState& s)
{
    if (!s.chosenSavePath.isEmpty()) return s.chosenSavePath;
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

SaveFile::SavedGame savedGameOf(const GameState& s)
{
    SaveFile::SavedGame saved;
    // The game is saved with the picture on the board. That is picturePath,
    // except after a cancelled or refused pick, which leaves picturePath naming
    // another file (or none) while this picture stays in play: saved under that
    // name, the game would come back with the wrong picture, or not at all.
    saved.picturePath = s.boardPicturePath;
    saved.rows = s.gridRowsTyped;
    saved.columns = s.gridColumnsTyped;
    saved.arrangementMode = Arrangements::savedMode(s.arrangement);
    for (int i = 0; i < s.pieceCount; ++i)
        saved.pieces.push_back(
            {static_cast<bool>(s.piecePlaced[i]), s.pieceOrientation[i], s.pieceSlot[i]});
    return saved;
}

// Whether the file at `path` holds a game other than `saved`: another grid,
// or another deal. A file that is no saved game at all counts as another.
bool holdsAnotherGame(const QString& path, const SaveFile::SavedGame& saved)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return false;
    const SaveFile::Parsed there = SaveFile::parse(file.read(kMostSavedGameBytes), kMaxPieces);
    if (!there.ok() || there.game.pieces.size() != saved.pieces.size()) return true;
    for (size_t i = 0; i < saved.pieces.size(); ++i)
        if (there.game.pieces[i].slot != saved.pieces[i].slot) return true;
    return false;
}

// True when the game may go into `path`: nothing else is there, or the player
// lets it replace what is.
bool mayReplace(Game& game, const QString& path, const SaveFile::SavedGame& saved)
{
    if (!holdsAnotherGame(path, saved)) return true;
    return game.services.askYesNo(
        game.c.window,
        QCoreApplication::translate("SaveGame",
                                    "%1\nholds a saved game of another board. Replace it?")
            .arg(path),
        saveTitle(), QCoreApplication::translate("SaveGame", "Replace"),
        QCoreApplication::translate("SaveGame", "Don't Replace"));
}

// Written beside the old file and swapped in only when complete, so a full
// disk or a read-only folder never leaves a cut-off game behind. The
// explicit flush matters: commit() flushes too but does not heed a write that
// the disk cut short, and would swap the cut-off file in.
bool write(const QString& path, const QByteArray& bytes, QString* why)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        *why = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

// The save dialog, where the picture's folder would not take the game: in
// the player's documents, or where the game was taken up from.
QString chooseElsewhere(Game& game, const QString& besidePicture)
{
    const GameState& s = game.s;
    const QString suggested =
        s.resumedSavePath.isEmpty()
            ? QDir(game.services.documentsDirectory()).filePath(QFileInfo(besidePicture).fileName())
            : s.resumedSavePath;
    return game.services.saveFileDialog(
        game.c.window,
        QCoreApplication::translate("SaveGame", "The picture's folder cannot take the game: "
                                                "save it elsewhere"),
        suggested, QCoreApplication::translate("SaveGame", "Saved games"), QStringLiteral("*.tsl"));
}
} // namespace

bool saveAsIs(Game& game)
{
    GameState& s = game.s;
    QString path = savedGamePath(s);
    const SaveFile::SavedGame saved = savedGameOf(s);
    auto refuse = [&](const QString& where, const QString& why) {
        game.services.messageBox(
            game.c.window,
            QCoreApplication::translate("SaveGame", "The game could not be saved in %1\n%2")
                .arg(where, why),
            MessageCode::kError, saveTitle());
    };
    // A file that could not be taken up again is no saved game, and writing
    // it would replace whatever good one had that name.
    if (!SaveFile::readsBack(saved)) {
        refuse(path, QCoreApplication::translate(
                         "SaveGame", "A saved game cannot hold the name of its picture."));
        return false;
    }
    const QByteArray bytes = SaveFile::write(saved);
    if (!mayReplace(game, path, saved)) return false;
    QString why;
    if (!write(path, bytes, &why)) {
        // Its folder will not take it: the player may choose another place,
        // and is told why when not.
        const QString elsewhere = chooseElsewhere(game, path);
        if (elsewhere.isEmpty()) {
            refuse(path, why);
            return false;
        }
        if (!mayReplace(game, elsewhere, saved)) return false;
        if (!write(elsewhere, bytes, &why)) {
            refuse(elsewhere, why);
            return false;
        }
        path = elsewhere;
        s.chosenSavePath = path;
    }
    keepTimePlayed(game.services, bytes, s.playClock.elapsed(game.services.clockMilliseconds()));
    s.changedSinceSave = false;
    game.services.messageBox(game.c.window,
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

} // namespace SaveGame
