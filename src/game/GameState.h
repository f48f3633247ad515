#pragma once

#include "platform/FilePicture.h"
#include "rules/GridInput.h"
#include "rules/Orientation.h"
#include "rules/PlayClock.h"

#include <QString>
#include <vector>

// The game's state: the main window's fields, plain values that live as long
// as the window. The views never hold state the game reads back: it is here.
struct GameState {
    int gamePhase = 0;

    // Board geometry (twips).
    int referenceMaxWidth = 0, referenceMaxHeight = 0;
    double pictureNaturalWidth = 0, pictureNaturalHeight = 0;
    double scaleX = 0, scaleY = 0, fitScale = 1;
    double referenceWidth = 0, referenceHeight = 0;
    double zoomStepX = 0, zoomStepY = 0;
    int zoomLevel = 0;
    // How much larger than actual size the window shows the board; no rule
    // reads it.
    double magnification = 1.0;
    double gridLeft = 0, gridTop = 0;
    QString gridRows, gridColumns; // as typed in the boxes
    int pieceCount = 0;
    double cellWidth = 0, cellHeight = 0;
    bool createGridLines = true;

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

    // Pieces.
    std::vector<bool> piecePlaced;
    std::vector<int> pieceOrientation;
    std::vector<int> pieceSlot;
    int currentPiece = 0;
    int scratchOrientation = 0;
    int turnedCellIndex = 0;
    int orientationRange = 0;

    // Dragging.
    int draggedPiece = kNoPiece;
    double grabX = 0, grabY = 0;
    double pointerX = 0, pointerY = 0;
    // The part of a wheel notch turned so far during this drag.
    int wheelRemainder = 0;

    // The time played on the board dealt: from the cut or the resume.
    PlayClock playClock;

    // Gathering.
    double gatherX = 0, gatherY = 0;
    // Each gathering, clearing and cut takes the next number, so a gathering
    // paused for pending events can tell that the board changed under it.
    quint64 boardSerial = 0;
    quint64 gatherSerial = 0;

    int rows() const { return GridInput::wholeCount(gridRows); }
    int columns() const { return GridInput::wholeCount(gridColumns); }
};
