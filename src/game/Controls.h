#pragma once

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

// The main window's views, by their names in the game. Form3 creates them and
// they live as long as it does; the routines of every subsystem drive them.
struct Controls {
    QWidget* window = nullptr;      // the main window (owner of dialogs, outer height)
    BoardView* boardView = nullptr; // its client area, scrolling the board
    QWidget* client = nullptr;      // the board: the views' parent

    // The picture shown faintly under the grid while "Ghost Picture" is ticked.
    ImageView* ImaGhost = nullptr;
    ImageView* ImaOrig = nullptr;
    ImageView* ImaCompl = nullptr;
    ImageView* CopiaImIni = nullptr;
    std::array<ImageView*, 8> Retro{}; // 4 to 7

    QLabel* RC1 = nullptr;
    QLabel* RC2 = nullptr;
    QLineEdit* Righe = nullptr;
    QLineEdit* Colonne = nullptr;
    QPushButton* CmdImma = nullptr;
    QPushButton* CmdGriglia = nullptr;
    QPushButton* CmdPuzzle = nullptr;
    QPushButton* CmdRaccogli = nullptr;
    QPushButton* CmdAzze = nullptr;
    // The status line, and its text: pieces placed and time played.
    QWidget* StatusLine = nullptr;
    QLabel* Progress = nullptr;

    QMenu* mVisual = nullptr;
    QAction* mImma = nullptr;
    QAction* mSalva = nullptr;
    QAction* mGrig = nullptr;
    QAction* mPuzl = nullptr;
    QAction* mRaccogli = nullptr;
    QAction* mColore = nullptr; // "Gather by Colour", ticked or not
    QAction* mBordi = nullptr;  // "Edge Pieces First", ticked or not
    QAction* mAzze = nullptr;
    QAction* mSpos = nullptr;
    QAction* mRuot = nullptr;
    QAction* mRove = nullptr;
    QAction* mTrasp = nullptr;
    QAction* mProgress = nullptr;
    QAction* mGhost = nullptr;

    ViewSet<ImageView>* ImA = nullptr; // template at 999, pieces from 0
    ViewSet<LineView>* liO = nullptr;
    ViewSet<LineView>* Liv = nullptr;
    LineView* liN = nullptr;
    LineView* liOv = nullptr;
    LineView* liS = nullptr;
    LineView* liE = nullptr;

    Surface ImaOrigBMP, ImaVert, pBox;
    PictureClip PictureClip1, PictureClip2;
};

constexpr int kTemplatePiece = 999;
// The template is never a piece, and no dragged piece means no view at all.
static_assert(kMaxPieces <= kTemplatePiece && kNoPiece != kTemplatePiece);

// Buttons and their menu twins are enabled and disabled together.
void enableCommand(QPushButton* button, QAction* item, bool enabled);

// The View menu, in the menu bar and as the pop-up.
void setViewMenuEnabled(Controls& c, bool enabled);

// The part of the board the window shows at actual size, in twips from the
// board's top left corner: the client area. Pieces laid there can be seen
// without scrolling.
QSizeF windowBoardTwips(const Controls& c);

// The main window's outer height in twips, as the cascade of gathered pieces
// measures it, less the status line at its foot when it shows: the board ends
// above it, as it ended at the window's edge before there was one.
double windowHeightTwips(const Controls& c);
