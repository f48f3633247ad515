#include "savegame/SaveGame.h"

#include "board/BoardRoutines.h"
#include "game/Game.h"
#include "pieces/PieceRoutines.h"
#include "platform/PictureFile.h"
#include "platform/Services.h"
#include "rules/Deal.h"
#include "rules/SaveFile.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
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
} // namespace

bool mSalva_Click(Game& game)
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
    saved.rows = s.gridRows;
    saved.columns = s.gridColumns;
    saved.arrangementMode = SaveFile::arrangementMode(c.mRuot->isChecked(), c.mRove->isChecked(),
                                                      c.mTrasp->isChecked());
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
    c.mSalva->setEnabled(false);
    game.services.messageBox(c.window,
                             QCoreApplication::translate("SaveGame", "Game saved in %1").arg(path),
                             0, saveTitle());
    return true;
}

bool MayLeave(Game& game)
{
    if (!game.c.mSalva->isEnabled()) return true;
    const QString question =
        QCoreApplication::translate("SaveGame", "Save the game before leaving?");
    switch (game.services.askToSave(game.c.window, question, saveTitle())) {
    case SaveAnswer::Save:
        // A save that failed would lose the game: the program stays.
        return mSalva_Click(game);
    case SaveAnswer::DontSave: return true;
    case SaveAnswer::Cancel: return false;
    }
    return false;
}

bool ResumeSavedGame(Game& game)
{
    GameState& s = game.s;
    Controls& c = game.c;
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
    const PictureFile::Loaded loaded = Board::LoadPicture(game, saved.picturePath);
    if (!loaded.ok() || loaded.picture.isNull()) return false;

    // Everything is sound: only now does the board change.
    const QString savePath = s.picturePath;
    s.picturePath = saved.picturePath;
    Board::PutPictureOnBoard(game, loaded.picture, saved.picturePath);

    c.Righe->setText(saved.rows);
    c.Colonne->setText(saved.columns);
    Board::CmdGriglia_Click(game, Board::GridFrom::kSavedGame);
    // The grid command starts a game of its own; this grid is the saved game's.
    s.resumingGame = true;
    s.resumedSavePath = savePath;

    const size_t count = saved.pieces.size();
    s.piecePlaced.assign(count + 1, false);
    s.pieceOrientation.assign(count + 1, 0);
    s.pieceSlot.assign(count + 1, 0);
    for (size_t i = 0; i < count; ++i) {
        s.piecePlaced[i] = saved.pieces[i].placed;
        s.pieceOrientation[i] = saved.pieces[i].orientation;
        s.pieceSlot[i] = saved.pieces[i].slot;
    }
    // A mode outside 1 to 4 leaves the ticks as they are. Either way the game
    // is played under an arrangement whose gestures bring every piece upright:
    // a file whose pieces need more (turned pieces under "Translate only", as
    // a game dealt with no item ticked was saved) gets the one that allows it.
    const int savedMode = saved.arrangementMode >= 1 && saved.arrangementMode <= 4
                              ? saved.arrangementMode
                              : Pieces::tickedArrangement(game);
    Pieces::setArrangementTicks(game, arrangementToFinish(savedMode, s.pieceOrientation));
    Pieces::CmdPuzzle_Click(game);
    Pieces::CmdRaccogli_Click(game);
    return true;
}

} // namespace SaveGame
