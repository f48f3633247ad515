#pragma once

#include "game/History.h"
#include "platform/FilePicture.h"
#include "rules/Arrangement.h"
#include "rules/Orientation.h"
#include "rules/PlayClock.h"

#include <QPointF>
#include <QString>
#include <algorithm>
#include <vector>

// How far the game on the board has come.
enum class Phase {
    Start,         // no picture taken up: the start picture, or a pick under way
    PictureLoaded, // a picture is fitted beside the grid area; no grid yet
    GridDrawn,     // the grid is laid; no pieces yet
    Playing,       // the pieces are dealt
    Complete,      // every piece is fixed in its home cell
};

// The check items of the View and Actions menus.
struct MenuTicks {
    bool progressAndTime = true;
    bool ghostPicture = false;
    bool gatherByColour = false;
    bool edgePiecesFirst = false;

    friend bool operator==(const MenuTicks&, const MenuTicks&) = default;
};

// Everything the game knows, as plain values that live as long as the main
// window. The widgets show it; nothing is read back from them.
struct GameState {
    Phase phase = Phase::Start;
    Arrangement arrangement = Arrangement::Upset;
    MenuTicks ticks;

    // Board geometry (twips).
    int referenceMaxWidth = 0, referenceMaxHeight = 0;
    double pictureNaturalWidth = 0, pictureNaturalHeight = 0;
    double scaleX = 0, scaleY = 0, fitScale = 1;
    double referenceWidth = 0, referenceHeight = 0;
    // The reference picture's view: its fitted size, moved by the zoom steps.
    double referenceViewWidth = 0, referenceViewHeight = 0;
    double zoomStepX = 0, zoomStepY = 0;
    int zoomLevel = 0;
    // The buttons, boxes and labels under the reference picture.
    bool commandPanelShown = true;
    // How much larger than actual size the window shows the board; no rule
    // reads it.
    double magnification = 1.0;

    // The grid.
    double gridLeft = 0, gridTop = 0;
    int gridRows = 0, gridColumns = 0;
    // The boxes' texts as the grid command took them: a saved game records
    // them as typed.
    QString gridRowsTyped, gridColumnsTyped;
    // What the rows and columns boxes hold now.
    QString rowsBox = QStringLiteral("3"), columnsBox = QStringLiteral("4");
    int pieceCount = 0;
    double cellWidth = 0, cellHeight = 0;
    bool gridLinesShown = false;
    // A click into a box took the grid away: it must be laid again before a
    // cut.
    bool gridInQuestion = false;
    // The grid command offers "2 - Try the Grid" since a click into a box.
    bool tryGridCaptions = false;
    // The View menu is offered from the first pick on.
    bool viewMenuOffered = false;

    // The picture.
    QString picturePath, pictureBaseName, pictureExtension, lastDirectory;
    bool resumingGame = false;
    // As loaded: the source of the cut. Its file's size is the natural size;
    // a big photo holds fewer pixels than that.
    FilePicture picture;
    // The file the picture on the board came from. picturePath names the last
    // file chosen, which a cancelled or refused pick leaves pointing elsewhere
    // while this picture stays in play.
    QString boardPicturePath;
    // The saved game this board was taken up from, by its own name: finishing
    // the board deletes that file and no other.
    QString resumedSavePath;
    // Where the player chose to save this game, its picture's folder not
    // taking it: it is saved there again.
    QString chosenSavePath;

    // Pieces, by number, as the deal or a saved game made them: one entry
    // more than there are pieces, the last never used.
    std::vector<bool> piecePlaced;     // fixed in its home cell
    std::vector<int> pieceOrientation; // one of the eight codes of Orientation
    std::vector<int> pieceSlot;        // the slot the deal gave it
    // Where each piece's view lies: its top left corner, twips.
    std::vector<QPointF> piecePosition;
    int orientationRange = 0;
    // Something a saved game or a game kept for a crash records has changed
    // since the game was dealt, resumed or saved: a move, a turn, a turn-over,
    // a snap, a freeing, a gathering.
    bool changedSinceSave = false;
    // Counts every change of the board, its dealing and taking up included:
    // the game in progress is kept again whenever it moves on.
    quint64 changeCount = 0;
    // What can be taken back and done again.
    History history;

    // The loose pieces selected to be carried together, in ascending order.
    std::vector<int> selection;

    // The keyboard's hold on the board: the piece its focus is on (loose, or
    // fixed since it was put down), whether that piece is picked up, and the
    // pieces it carries as they lay when it was, for Escape to put back.
    int focusedPiece = kNoPiece;
    bool carriedByKeys = false;
    std::vector<PieceRecord> pickedUpFrom;

    // Dragging.
    int draggedPiece = kNoPiece;
    double grabX = 0, grabY = 0;
    double pointerX = 0, pointerY = 0;

    // The time played on the board dealt: from the cut or the resume.
    PlayClock playClock;

    // Gathering.
    double gatherX = 0, gatherY = 0;
    // The order in which the last gathering laid the loose pieces.
    std::vector<int> gatherOrder;
    // The height the last cut gave the piece template: the cascade leaves
    // room for one such piece at its foot.
    double templateHeight = 0;
    // Each gathering, clearing and cut takes the next number, so a gathering
    // paused for pending events can tell that the board changed under it.
    quint64 boardSerial = 0;
    quint64 gatherSerial = 0;

    void markChanged()
    {
        changedSinceSave = true;
        ++changeCount;
    }

    int rows() const { return gridRows; }
    int columns() const { return gridColumns; }
    // Room for `count` pieces, each loose, upright, on slot 0 at the origin.
    void sizePieces(int count)
    {
        const size_t entries = static_cast<size_t>(count) + 1;
        piecePlaced.assign(entries, false);
        pieceOrientation.assign(entries, 0);
        pieceSlot.assign(entries, 0);
        piecePosition.assign(entries, QPointF());
    }
    bool hasPiece(int index) const
    {
        return index >= 0 && index < pieceCount && index < static_cast<int>(piecePlaced.size()) &&
               index < static_cast<int>(pieceOrientation.size()) &&
               index < static_cast<int>(piecePosition.size());
    }
    bool isSelected(int index) const
    {
        return std::binary_search(selection.begin(), selection.end(), index);
    }
    bool isPlaced(int index) const
    {
        return index >= 0 && index < static_cast<int>(piecePlaced.size()) && piecePlaced[index];
    }
    // A picture the player chose is on the board, also while another pick is
    // under way or after one was refused.
    bool hasBoardPicture() const { return !picture.isNull(); }
};
