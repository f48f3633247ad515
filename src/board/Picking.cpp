// Picking a picture: the open dialog or a dropped file, loading and fitting
// it, or handing a saved game to the resume.
#include "board/BoardRoutines.h"
#include "game/Game.h"
#include "platform/Module1.h"
#include "platform/PictureFile.h"
#include "platform/PixelMemory.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "rules/Geometry.h"
#include "rules/GridInput.h"
#include "savegame/SaveGame.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Board {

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
    if (s.gamePhase > 1) CmdAzze_Click(game);
    s.gamePhase = 0;
    const QPointF origin = Geometry::gridOrigin(game.c.ImaOrig->left(), game.c.ImaOrig->top(),
                                                game.c.ImaOrig->width());
    s.gridLeft = origin.x();
    s.gridTop = origin.y();
    setViewMenuEnabled(game.c, true);
}
} // namespace

void FitReferencePicture(Game& game)
{
    GameState& s = game.s;
    ImageView* ref = game.c.ImaOrig;
    const Geometry::Fit fit =
        Geometry::fitReference({ref->width(), ref->height()},
                               {s.referenceMaxWidth, s.referenceMaxHeight}, s.scaleX, s.scaleY);
    s.fitScale = fit.fitScale;
    s.scaleX = fit.scaleX;
    s.scaleY = fit.scaleY;
    s.referenceWidth = fit.width;
    s.referenceHeight = fit.height;
    ref->setStretch(true);
    ref->resize(s.referenceWidth, s.referenceHeight);
    s.zoomStepX = fit.zoomStepX;
    s.zoomStepY = fit.zoomStepY;
    s.zoomLevel = 0;

    const Geometry::PanelTops tops = Geometry::panelTops(ref->top(), ref->height());
    Twips::setTop(game.c.RC1, tops.label);
    for (QWidget* w :
         {static_cast<QWidget*>(game.c.CmdImma), static_cast<QWidget*>(game.c.CmdGriglia),
          static_cast<QWidget*>(game.c.Righe), static_cast<QWidget*>(game.c.RC2),
          static_cast<QWidget*>(game.c.Colonne)})
        Twips::setTop(w, tops.firstRow);
    for (QWidget* w : {game.c.CmdPuzzle, game.c.CmdRaccogli, game.c.CmdAzze})
        Twips::setTop(w, tops.secondRow);

    game.c.ImaCompl->setTop(
        Geometry::badgeTop(game.services.screenSizeTwips().height(), game.c.ImaCompl->height()));
}

void CmdImma_Click(Game& game)
{
    startPicking(game);
    PickPicture(game);
}

bool DropFile(Game& game, const QString& path)
{
    if (!game.c.CmdImma->isEnabled() || path.trimmed().isEmpty()) return false;
    startPicking(game);
    // As the dialog does: the file's folder becomes the current directory.
    game.services.setCurrentDirectory(QFileInfo(path).absolutePath());
    game.s.picturePath = path.trimmed();
    TakeUpChosenFile(game);
    return true;
}

void PickPicture(Game& game)
{
    GameState& s = game.s;
    Controls& c = game.c;
    if (s.lastDirectory.isEmpty()) s.lastDirectory = game.services.currentDirectory();
    game.services.setCurrentDirectory(s.lastDirectory);
    s.picturePath = Module1::ShowOpenDialog(game.services, c.window, openFilter());
    if (s.picturePath.trimmed().isEmpty()) return;
    TakeUpChosenFile(game);
}

void TakeUpChosenFile(Game& game)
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
    c.ImaVert.setImage(QImage());
    c.PictureClip2.setPicture(FilePicture());
    c.ImaOrigBMP.setImage(QImage());
    PixelMemory::returnFreed();

    if (s.pictureExtension == QLatin1String("tsl")) {
        s.resumingGame = true;
        if (!SaveGame::ResumeSavedGame(game)) game.services.messageBox(c.window, notAccepted(), 0);
        return;
    }

    // Load first: a file that is not a picture leaves the reference view as it was.
    const PictureFile::Loaded loaded = LoadPicture(game, s.picturePath);
    if (!loaded.ok() || loaded.picture.isNull()) {
        game.services.messageBox(c.window, notAccepted(), 0);
        return;
    }
    PutPictureOnBoard(game, loaded.picture, s.picturePath);
    s.gamePhase = 1;

    enableCommand(c.CmdGriglia, c.mGrig, true);
    setPickGridCaptions(c);
    c.Righe->setEnabled(true);
    c.Colonne->setEnabled(true);
    enableCommand(c.CmdAzze, c.mAzze, true);
}

void PutPictureOnBoard(Game& game, const FilePicture& picture, const QString& path)
{
    GameState& s = game.s;
    Controls& c = game.c;
    // A new picture is first seen whole.
    ActualSize(game);
    s.picture = picture;
    s.boardPicturePath = path;
    c.ImaOrig->setStretch(false);
    // The view takes the size of the picture's file, however few pixels a
    // big photo was decoded to.
    c.ImaOrig->setPicture(s.picture);
    s.pictureNaturalWidth = c.ImaOrig->width();
    s.pictureNaturalHeight = c.ImaOrig->height();
    FitReferencePicture(game);
    // The decoded pixels serve the splitter too: no second decode.
    c.PictureClip1.setPicture(s.picture);
}

PictureFile::Loaded LoadPicture(Game& game, const QString& path)
{
    // The screen the window stands on as the picture is picked, not the one
    // it opened on: the player may have moved it to a larger or denser one.
    const ScreenMetrics screen = game.services.screenOf(game.c.window);
    // A resumed game is cut at once, which waits for the whole picture: a
    // first look would only take the other core from its decode.
    PictureFile::ScaleRule firstLook;
    if (!game.s.resumingGame)
        firstLook = [screen](QSize filePixels) {
            return Geometry::referenceDecodeScale(filePixels, screen.sizeTwips, Twips::perPixel(),
                                                  screen.devicePixelRatio);
        };
    return PictureFile::load(
        path,
        [screen](QSize filePixels) {
            return Geometry::pictureDecodeScale(filePixels, screen.sizeTwips, Twips::perPixel(),
                                                screen.devicePixelRatio);
        },
        firstLook);
}

} // namespace Board
