// Picking a picture: the open dialog or a dropped file, loading and fitting
// it, or handing a saved game to the resume.
#include "board/BoardRoutines.h"
#include "game/CommandTable.h"
#include "game/Game.h"
#include "platform/OpenDialog.h"
#include "platform/PictureFile.h"
#include "platform/PixelMemory.h"
#include "platform/Services.h"
#include "rules/Geometry.h"
#include "rules/GridInput.h"
#include "savegame/SaveGame.h"
#include "workflow/WorkflowRoutines.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Workflow {

namespace {
QString notAccepted()
{
    return QCoreApplication::translate("Picture", "Immage not accepted");
}
// One filter: every kind of picture Qt reads here, and saved games. Its name
// shows the patterns as desktop dialogs do; the patterns follow the NUL.
QString openFilter()
{
    QStringList patterns;
    for (const QString& extension : PictureFile::readableExtensions())
        patterns << QStringLiteral("*.") + extension;
    patterns << QStringLiteral("*.tsl");
    return QCoreApplication::translate("Picture", "Pictures and saved games (%1)")
               .arg(patterns.join(QLatin1Char(' '))) +
           QChar(0) + patterns.join(QLatin1Char(';'));
}

// The first steps of taking up a picture, whether it comes from the dialog or
// is dropped on the window.
void startPicking(Game& game)
{
    GameState& s = game.s;
    if (s.phase > Phase::PictureLoaded) clearPuzzle(game);
    s.phase = Phase::Start;
    const QPointF origin = Geometry::gridOrigin(Geometry::kReferenceLeft, Geometry::kReferenceTop,
                                                s.referenceViewWidth);
    s.gridLeft = origin.x();
    s.gridTop = origin.y();
    s.viewMenuOffered = true;
}

// The saved game at picturePath taken up.
void takeUpSavedGame(Game& game)
{
    game.s.resumingGame = true;
    if (!SaveGame::resumeSavedGame(game)) game.services.messageBox(game.c.window, notAccepted(), 0);
}

// A picture with a saved game of it beside it: the player may continue that
// game instead of starting a new one. True when picturePath names that saved
// game now.
bool offerSavedGameBeside(Game& game)
{
    GameState& s = game.s;
    const QString beside = s.picturePath + QStringLiteral(".tsl");
    if (!QFileInfo(beside).isFile()) return false;
    if (!game.services.askYesNo(
            game.c.window,
            QCoreApplication::translate("Picture", "A game of this picture was saved beside it:\n"
                                                   "%1\nContinue that game?")
                .arg(beside),
            QCoreApplication::translate("Picture", "Saved Game"),
            QCoreApplication::translate("Picture", "Continue the Saved Game"),
            QCoreApplication::translate("Picture", "New Game")))
        return false;
    s.picturePath = beside;
    const GridInput::PathParts parts = GridInput::splitPath(beside);
    s.pictureBaseName = parts.baseName;
    s.pictureExtension = parts.extension;
    return true;
}

// The dialog, in the folder the last one was left in.
void choosePicture(Game& game)
{
    GameState& s = game.s;
    if (s.lastDirectory.isEmpty()) s.lastDirectory = game.services.currentDirectory();
    game.services.setCurrentDirectory(s.lastDirectory);
    s.picturePath = showOpenDialog(game.services, game.c.window, openFilter());
    if (s.picturePath.trimmed().isEmpty()) return;
    takeUpChosenFile(game);
}
} // namespace

void pickImage(Game& game)
{
    startPicking(game);
    choosePicture(game);
}

bool takeUpDroppedFile(Game& game, const QString& path)
{
    if (!CommandTable::isEnabled(Command::PickImage, game.s) || path.trimmed().isEmpty())
        return false;
    startPicking(game);
    // As the dialog does: the file's folder becomes the current directory.
    game.services.setCurrentDirectory(QFileInfo(path).absolutePath());
    game.s.picturePath = path.trimmed();
    takeUpChosenFile(game);
    return true;
}

void takeUpChosenFile(Game& game)
{
    GameState& s = game.s;
    Controls& c = game.c;
    s.lastDirectory = game.services.currentDirectory();

    // A path without any "." names no type: forget the previous file's.
    const GridInput::PathParts parts = GridInput::splitPath(s.picturePath);
    s.pictureBaseName = parts.baseName;
    s.pictureExtension = parts.extension;
    s.resumingGame = false;
    s.resumedSavePath.clear();
    // No piece is on the board while a picture can be picked, so the turned
    // copy of an earlier cut serves nothing more: let it go before a big photo
    // is decoded next to it.
    c.turnedSurface.setImage(QImage());
    c.turnedCells.setPicture(FilePicture());
    c.uprightSurface.setImage(QImage());
    PixelMemory::returnFreed();

    if (s.pictureExtension == QLatin1String("tsl") || offerSavedGameBeside(game)) {
        takeUpSavedGame(game);
        return;
    }

    // Load first: a file that is not a picture leaves the reference view as it was.
    const PictureFile::Loaded loaded = Board::loadPicture(game, s.picturePath);
    if (!loaded.ok() || loaded.picture.isNull()) {
        game.services.messageBox(c.window, notAccepted(), 0);
        return;
    }
    Board::putPictureOnBoard(game, loaded.picture, s.picturePath);
    s.phase = Phase::PictureLoaded;
    // The grid command offers its own captions again.
    s.tryGridCaptions = false;
    // A new board: nothing of an earlier one is to be taken back or saved
    // where it was.
    s.history.clear();
    s.chosenSavePath.clear();
}

} // namespace Workflow
