// The reference picture: a picture loaded for the board, fitted beside the
// grid area with the command panel laid out under it.
#include "board/BoardRoutines.h"
#include "game/Game.h"
#include "platform/PictureFile.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "rules/Geometry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Board {

void fitReferencePicture(Game& game, const FilePicture& picture)
{
    GameState& s = game.s;
    Controls& c = game.c;
    // The view takes the size of the picture's file, however few pixels a
    // big photo was decoded to.
    const QSizeF natural(Twips::fromPixels(picture.fileSize().width()),
                         Twips::fromPixels(picture.fileSize().height()));
    const Geometry::Fit fit = Geometry::fitReference(
        natural, {s.referenceMaxWidth, s.referenceMaxHeight}, s.scaleX, s.scaleY);
    s.fitScale = fit.fitScale;
    s.scaleX = fit.scaleX;
    s.scaleY = fit.scaleY;
    s.referenceWidth = fit.width;
    s.referenceHeight = fit.height;
    s.referenceViewWidth = s.referenceWidth;
    s.referenceViewHeight = s.referenceHeight;
    s.zoomStepX = fit.zoomStepX;
    s.zoomStepY = fit.zoomStepY;
    s.zoomLevel = 0;
    ImageView* ref = c.referencePicture;
    ref->setStretch(true);
    ref->setPicture(picture);
    ref->resize(s.referenceViewWidth, s.referenceViewHeight);

    const Geometry::PanelTops tops =
        Geometry::panelTops(Geometry::kReferenceTop, s.referenceHeight);
    Twips::setTop(c.rowsColumnsLabel, tops.label);
    for (QWidget* w : {static_cast<QWidget*>(c.pickImageButton),
                       static_cast<QWidget*>(c.pickGridButton), static_cast<QWidget*>(c.rowsBox),
                       static_cast<QWidget*>(c.timesLabel), static_cast<QWidget*>(c.columnsBox)})
        Twips::setTop(w, tops.firstRow);
    for (QWidget* w : {c.makePuzzleButton, c.gatherButton, c.clearButton})
        Twips::setTop(w, tops.secondRow);

    c.completionBadge->setTop(
        Geometry::badgeTop(game.services.screenSizeTwips().height(), c.completionBadge->height()));
}

void putPictureOnBoard(Game& game, const FilePicture& picture, const QString& path)
{
    GameState& s = game.s;
    // A new picture is first seen whole.
    actualSize(game);
    s.picture = picture;
    s.boardPicturePath = path;
    s.pictureNaturalWidth = Twips::fromPixels(picture.fileSize().width());
    s.pictureNaturalHeight = Twips::fromPixels(picture.fileSize().height());
    fitReferencePicture(game, s.picture);
    // The decoded pixels serve the splitter too: no second decode.
    game.c.uprightCells.setPicture(s.picture);
}

PictureFile::Loaded loadPicture(Game& game, const QString& path, Cut cut)
{
    // The screen the window stands on as the picture is picked, not the one
    // it opened on: the player may have moved it to a larger or denser one.
    const ScreenMetrics screen = game.services.screenOf(game.c.window);
    // A game taken up again is cut at once, which waits for the whole
    // picture: a first look would only take the other core from its decode.
    PictureFile::ScaleRule firstLook;
    if (cut == Cut::Later)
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

namespace {
void setPanelVisible(Game& game, bool visible)
{
    const Controls& c = game.c;
    game.s.commandPanelShown = visible;
    for (QWidget* w :
         {static_cast<QWidget*>(c.clearButton), static_cast<QWidget*>(c.gatherButton),
          static_cast<QWidget*>(c.pickImageButton), static_cast<QWidget*>(c.pickGridButton),
          static_cast<QWidget*>(c.makePuzzleButton), static_cast<QWidget*>(c.rowsColumnsLabel),
          static_cast<QWidget*>(c.timesLabel), static_cast<QWidget*>(c.rowsBox),
          static_cast<QWidget*>(c.columnsBox)})
        w->setVisible(visible);
}
} // namespace

void hideCommandPanel(Game& game)
{
    setPanelVisible(game, false);
}
void showCommandPanel(Game& game)
{
    setPanelVisible(game, true);
}

} // namespace Board
