// Cutting: the picture copied upright and turned a quarter, the two bitmap
// files, and the scratch surface mirrored pieces are drawn through.
#include "pieces/Cutting.h"
#include "game/Game.h"
#include "pieces/PieceRoutines.h"
#include "platform/BusyPointer.h"
#include "platform/PictureFile.h"
#include "platform/PixelMemory.h"
#include "platform/Rotation.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "rules/Magnification.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>

namespace Pieces {

namespace {
constexpr int kQuarterTurnAngle = 2; // 3.14159 / 2 taken to the nearest whole number
// From about a megapixel on, writing the two bitmaps takes longer than dealing.
constexpr qint64 kBackgroundSavePixels = 1 << 20;

// The picture as the cut works on it, upright and turned a quarter.
struct CutCopies {
    QImage upright, turned;
};

// What an earlier cut made goes before the new copies are made.
void startCut(Game& game)
{
    Controls& c = game.c;
    // A bitmap still being written by the previous cut is finished before the
    // same files are written again.
    PictureFile::waitForBackgroundSaves();
    // The previous cut's quarter-turned copy goes before the new one is made,
    // so a big photo is never held turned twice.
    c.turnedSurface.setImage(QImage());
    c.turnedCells.setPicture(FilePicture());
    c.uprightSurface.setImage(QImage());
    // The views keep what they drew from the reduced copies; the memory is
    // the turned copy's now.
    game.s.picture.dropReductions();
    PixelMemory::returnFreed();
}

// How many times the screen's density the scratch surface holds: as many
// pixels as a cell of the picture has, up to what the board's largest
// magnification shows, so that a mirrored piece magnified is as sharp as one
// drawn straight from the picture.
double scratchOversampling(const Game& game)
{
    const QRect cell = game.c.uprightCells.sourceRect(0);
    const double shown =
        Twips::toPixels(game.s.cellWidth) * game.c.scratchSurface.devicePixelRatio();
    if (cell.isEmpty() || shown <= 0) return 1.0;
    return std::clamp(cell.width() / shown, 1.0, Magnification::kLargest);
}

// The upright and turned copies and the scratch surface; false when the
// memory for one of them could not be had.
bool makeCopies(Game& game, CutCopies& copies)
{
    // The pixels as decoded: fewer than the file's for a big photo, which the
    // bitmaps and the turned copy then hold too. The copies the cut works on
    // can be too big for the memory there is; then nothing of the cut stays
    // (see abandonCut).
    copies.upright = PixelMemory::converted(game.s.picture.pixels(), QImage::Format_RGB32);
    // The turn comes first, with both cores to itself.
    int width = copies.upright.width();
    int height = copies.upright.height();
    copies.turned = copies.upright;
    if (!copies.upright.isNull())
        Rotation::rotateBitmap(copies.turned, width, height, kQuarterTurnAngle);
    // The surface every mirrored piece is drawn through, at the cell's size.
    game.c.scratchSurface.setOversampling(scratchOversampling(game));
    game.c.scratchSurface.setSize(game.s.cellWidth, game.s.cellHeight);
    return !copies.upright.isNull() && !copies.turned.isNull() &&
           !game.c.scratchSurface.image().isNull();
}

bool writeBitmaps(const CutCopies& copies)
{
    // Nothing in the game reads the bitmap files back, so for a big picture
    // the second core writes them while the pieces are dealt and drawn. A
    // small one is written at once: it costs nothing.
    const bool inBackground =
        qint64(copies.upright.width()) * copies.upright.height() >= kBackgroundSavePixels;
    auto save = [inBackground](const QImage& picture, const QString& path) {
        return inBackground ? PictureFile::saveBmpInBackground(picture, path)
                            : PictureFile::saveBmp(picture, path);
    };
    return save(copies.upright, tempBitmapPath()) && save(copies.turned, tempTurnedBitmapPath());
}

void keepCopies(Game& game, const CutCopies& copies)
{
    Controls& c = game.c;
    c.uprightSurface.setImage(copies.upright);
    c.turnedSurface.setImage(copies.turned);
    // The turned copy stands for the file's picture turned: its cells are
    // numbered and measured in the file's pixels, as the upright ones.
    c.turnedCells.setPicture(FilePicture(copies.turned, game.s.picture.fileSize().transposed()));
    c.turnedCells.setRows(game.s.columns());
    c.turnedCells.setColumns(game.s.rows());
}
} // namespace

QString tempBitmapPath()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("temp.bmp"));
}
QString tempTurnedBitmapPath()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("tempV.bmp"));
}

bool cutPicture(Game& game, BusyPointer& busy)
{
    startCut(game);
    CutCopies copies;
    if (!makeCopies(game, copies)) {
        abandonCut(game, busy, CutFailure::NoMemory, 0);
        return false;
    }
    if (!writeBitmaps(copies)) {
        abandonCut(game, busy, CutFailure::NoBitmapFile, 0);
        return false;
    }
    keepCopies(game, copies);
    return true;
}

void abandonCut(Game& game, BusyPointer& busy, CutFailure failure, int made)
{
    Controls& c = game.c;
    for (int i = 0; i < made; ++i)
        c.pieceViews->remove(i);
    c.turnedSurface.setImage(QImage());
    c.turnedCells.setPicture(FilePicture());
    c.uprightSurface.setImage(QImage());
    busy.release();
    const QString message =
        failure == CutFailure::NoMemory
            ? QCoreApplication::translate(
                  "Cut", "Impossible to create the Device Context for the immage's bmp")
            : QCoreApplication::translate("Cut", "Impossible to load the image's bmp");
    game.services.messageBox(c.window, message, MessageCode::kOkOnly,
                             QCoreApplication::translate("Cut", "Error bmp"));
}

} // namespace Pieces
