#pragma once

#include "platform/BandView.h"
#include "platform/BoardView.h"
#include "platform/ImageView.h"
#include "platform/LineView.h"
#include "platform/PictureClip.h"
#include "platform/Surface.h"
#include "platform/ViewSet.h"
#include "rules/Orientation.h"

#include <QSizeF>
#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

// The main window's views. The main window creates them and they live as long
// as it does; the routines of every subsystem set them from the game's state.
// Each keeps its historic object name (in the comments), by which tests and
// accessibility tools find it.
struct Controls {
    QWidget* window = nullptr;      // Form3: owner of dialogs, outer height
    BoardView* boardView = nullptr; // its client area, scrolling the board
    QWidget* board = nullptr;       // client: the views' parent

    ImageView* ghostPicture = nullptr;      // ImaGhost: faint under the grid
    ImageView* referencePicture = nullptr;  // ImaOrig
    ImageView* completionBadge = nullptr;   // ImaCompl
    ImageView* startPicture = nullptr;      // CopiaImIni
    std::array<ImageView*, 8> pieceBacks{}; // Retro(4) to Retro(7)

    QLabel* rowsColumnsLabel = nullptr;      // RC1 "Rows       Columns"
    QLabel* timesLabel = nullptr;            // RC2 "x"
    QLineEdit* rowsBox = nullptr;            // Righe
    QLineEdit* columnsBox = nullptr;         // Colonne
    QPushButton* pickImageButton = nullptr;  // CmdImma
    QPushButton* pickGridButton = nullptr;   // CmdGriglia
    QPushButton* makePuzzleButton = nullptr; // CmdPuzzle
    QPushButton* gatherButton = nullptr;     // CmdRaccogli
    QPushButton* clearButton = nullptr;      // CmdAzze
    QWidget* statusLine = nullptr;           // StatusLine
    QLabel* progressLine = nullptr;          // Progress: pieces placed and time played

    QMenu* viewMenu = nullptr;              // mVisual, also the pop-up
    QAction* pickImageItem = nullptr;       // mImma
    QAction* saveItem = nullptr;            // mSalva
    QAction* pickGridItem = nullptr;        // mGrig
    QAction* makePuzzleItem = nullptr;      // mPuzl
    QAction* gatherItem = nullptr;          // mRaccogli
    QAction* gatherByColourItem = nullptr;  // mColore
    QAction* edgePiecesFirstItem = nullptr; // mBordi
    QAction* clearItem = nullptr;           // mAzze
    QAction* undoItem = nullptr;            // mUndo
    QAction* redoItem = nullptr;            // mRedo
    QAction* translateOnlyItem = nullptr;   // mSpos
    QAction* rotateItem = nullptr;          // mRuot
    QAction* upsetItem = nullptr;           // mRove
    QAction* transparentItem = nullptr;     // mTrasp
    QAction* progressItem = nullptr;        // mProgress
    QAction* ghostItem = nullptr;           // mGhost

    ViewSet<ImageView>* pieceViews = nullptr; // ImA: template at 999, pieces from 0
    ViewSet<LineView>* rowLines = nullptr;    // liO
    ViewSet<LineView>* columnLines = nullptr; // Liv
    BandView* selectionBand = nullptr;        // SelectionBand: the rectangle that selects
    // The drag outline.
    LineView* outlineTop = nullptr;    // liN
    LineView* outlineLeft = nullptr;   // liOv
    LineView* outlineBottom = nullptr; // liS
    LineView* outlineRight = nullptr;  // liE

    Surface uprightSurface;   // ImaOrigBMP: the picture as the cut works on it
    Surface turnedSurface;    // ImaVert: the same, turned a quarter
    Surface scratchSurface;   // pBox: mirrored pieces are drawn through it
    PictureClip uprightCells; // PictureClip1
    PictureClip turnedCells;  // PictureClip2
};

constexpr int kTemplatePiece = 999;
// The template is never a piece, and no dragged piece means no view at all.
static_assert(kMaxPieces <= kTemplatePiece && kNoPiece != kTemplatePiece);

// The part of the board the window shows at actual size, in twips from the
// board's top left corner: inside the frame, the menu bar, the status line
// and the scroll bars. Pieces laid there can be seen without scrolling.
QSizeF windowBoardTwips(const Controls& c);
