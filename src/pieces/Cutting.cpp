#include "board/BoardRoutines.h"
#include "game/Game.h"
#include "pieces/PieceRoutines.h"
#include "platform/BusyPointer.h"
#include "platform/Module1.h"
#include "platform/PictureFile.h"
#include "platform/PixelMemory.h"
#include "platform/RepaintBatch.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "rules/Deal.h"
#include "rules/Geometry.h"
#include "rules/Magnification.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace Pieces {

namespace {
constexpr int kQuarterTurnAngle = 2; // 3.14159 / 2 taken to the nearest whole number
// From about a megapixel on, writing the two bitmaps takes longer than dealing.
constexpr qint64 kBackgroundSavePixels = 1 << 20;

enum class CutFailure { NoMemory, NoBitmapFile };

void enableCutInputs(Controls& c, bool enabled)
{
    enableCommand(c.CmdImma, c.mImma, enabled);
    enableCommand(c.CmdGriglia, c.mGrig, enabled);
    enableCommand(c.CmdPuzzle, c.mPuzl, enabled);
    c.Righe->setEnabled(enabled);
    c.Colonne->setEnabled(enabled);
}

// The cut cannot go on: the player is told why, and the board is left as it
// was before the cut (the grid drawn, the commands given back) so that
// nothing half made stays, instead of the program ending. `dealt` views have
// been made so far.
void abandonCut(Game& game, BusyPointer& busy, CutFailure failure, int dealt)
{
    Controls& c = game.c;
    for (int i = 0; i < dealt; ++i)
        c.ImA->remove(i);
    c.ImaVert.setImage(QImage());
    c.PictureClip2.setPicture(FilePicture());
    c.ImaOrigBMP.setImage(QImage());
    busy.release();
    const QString message =
        failure == CutFailure::NoMemory
            ? QCoreApplication::translate(
                  "Cut", "Impossible to create the Device Context for the immage's bmp")
            : QCoreApplication::translate("Cut", "Impossible to load the image's bmp");
    game.services.messageBox(c.window, message, MessageCode::kOkOnly,
                             QCoreApplication::translate("Cut", "Error bmp"));
    enableCutInputs(c, true);
    c.CmdGriglia->setEnabled(false);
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

namespace {
// The picture as the cut works on it, upright and turned a quarter.
struct CutCopies {
    QImage upright, turned;
};

// The commands that would change the picture or the grid are taken away, and
// what an earlier cut made goes before the new copies are made.
void startCut(Game& game)
{
    Controls& c = game.c;
    enableCutInputs(c, false);
    // A bitmap still being written by the previous cut is finished before the
    // same files are written again.
    PictureFile::waitForBackgroundSaves();
    // The previous cut's quarter-turned copy goes before the new one is made,
    // so a big photo is never held turned twice.
    c.ImaVert.setImage(QImage());
    c.PictureClip2.setPicture(FilePicture());
    c.ImaOrigBMP.setImage(QImage());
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
    const QRect cell = game.c.PictureClip1.sourceRect(0);
    const double shown = Twips::toPixels(game.s.cellWidth) * game.c.pBox.devicePixelRatio();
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
        Module1::RotateBitmap(copies.turned, width, height, kQuarterTurnAngle);
    // The surface every mirrored piece is drawn through, at the cell's size.
    game.c.pBox.setOversampling(scratchOversampling(game));
    game.c.pBox.setSize(game.s.cellWidth, game.s.cellHeight);
    return !copies.upright.isNull() && !copies.turned.isNull() && !game.c.pBox.image().isNull();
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

void keepCopies(Game& game, const CutCopies& copies, int rows, int columns)
{
    Controls& c = game.c;
    c.ImaOrigBMP.setImage(copies.upright);
    c.ImaVert.setImage(copies.turned);
    // The turned copy stands for the file's picture turned: its cells are
    // numbered and measured in the file's pixels, as the upright ones.
    c.PictureClip2.setPicture(FilePicture(copies.turned, game.s.picture.fileSize().transposed()));
    c.PictureClip2.setRows(columns);
    c.PictureClip2.setColumns(rows);
}

// One view per piece, on a shuffled slot with a drawn code (a resumed game's
// pieces on their home cells with their saved codes), each drawn. Returns
// how many views were made; fewer than the pieces when the scratch surface
// could not be had for a turned piece.
int dealPieces(Game& game, int rows, int columns)
{
    GameState& s = game.s;
    Controls& c = game.c;
    const int count = rows * columns;
    ImageView* templ = c.ImA->at(kTemplatePiece);
    templ->resize(s.cellWidth, s.cellHeight);
    templ->setStretch(true);
    if (!s.resumingGame) {
        s.pieceOrientation.assign(static_cast<size_t>(count) + 1, 0);
        s.pieceSlot.assign(static_cast<size_t>(count) + 1, 0);
    }
    SlotPool pool(count);
    const QPointF origin(s.gridLeft, s.gridTop);
    const QSizeF cell(s.cellWidth, s.cellHeight);
    RepaintBatch dealing(c.client);
    for (int i = 0; i < count; ++i) {
        s.turnedCellIndex = turnedCellIndex(i, rows, columns);
        ImageView* view = c.ImA->create(i);
        int slot = i;
        if (!s.resumingGame) {
            game.services.reseedFromClock();
            slot = pool.take(pool.positionFor(game.services.random()));
            s.pieceSlot[i] = slot;
        }
        const QPointF at = Geometry::slotPosition(slot, origin, cell, columns);
        view->move(static_cast<float>(at.x()), static_cast<float>(at.y()));
        s.orientationRange = orientationRangeFor(tickedArrangement(game), s.orientationRange);
        s.scratchOrientation = s.resumingGame
                                   ? s.pieceOrientation[i]
                                   : drawOrientation(s.orientationRange, game.services.random());
        s.pieceOrientation[i] = s.scratchOrientation;
        s.currentPiece = i;
        // A view being dealt stands upright on its slot.
        RenderPiece(game, Orientation(s.scratchOrientation).isOdd());
        // A turned piece needs the surface at its turned size, made anew.
        if (c.pBox.image().isNull()) return i + 1;
    }
    return count;
}

void endCut(Game& game, int count)
{
    GameState& s = game.s;
    Controls& c = game.c;
    s.pieceCount = count;
    if (!s.resumingGame) s.piecePlaced.assign(static_cast<size_t>(count) + 1, false);
    enableCommand(c.CmdRaccogli, c.mRaccogli, true);
    for (QAction* item : {c.mSpos, c.mRuot, c.mRove, c.mTrasp})
        item->setEnabled(false);
    s.gamePhase = 3;
    s.playClock.start(game.services.clockMilliseconds());
    ShowProgress(game);
    Board::PlaceGhostPicture(game);
}
} // namespace

void CmdPuzzle_Click(Game& game)
{
    const int rows = game.s.rows();
    const int columns = game.s.columns();
    const int count = rows * columns;
    if (rows < 2 || columns < 2 || count > kMaxPieces) return;

    BusyPointer busy;
    startCut(game);
    CutCopies copies;
    if (!makeCopies(game, copies)) {
        abandonCut(game, busy, CutFailure::NoMemory, 0);
        return;
    }
    if (!writeBitmaps(copies)) {
        abandonCut(game, busy, CutFailure::NoBitmapFile, 0);
        return;
    }
    keepCopies(game, copies, rows, columns);
    copies = CutCopies(); // the surfaces and the splitter hold them now
    ++game.s.boardSerial;
    const int dealt = dealPieces(game, rows, columns);
    if (dealt < count) {
        abandonCut(game, busy, CutFailure::NoMemory, dealt);
        return;
    }
    endCut(game, count);
}

int tickedArrangement(const Game& game)
{
    if (game.c.mSpos->isChecked()) return 1;
    if (game.c.mRuot->isChecked()) return 2;
    if (game.c.mRove->isChecked()) return 3;
    if (game.c.mTrasp->isChecked()) return 4;
    return 0;
}

void setArrangementTicks(Game& game, int mode)
{
    if (mode < 1 || mode > 4) return;
    QAction* items[] = {game.c.mSpos, game.c.mRuot, game.c.mRove, game.c.mTrasp};
    for (int i = 0; i < 4; ++i)
        items[i]->setChecked(i + 1 == mode);
}

} // namespace Pieces
