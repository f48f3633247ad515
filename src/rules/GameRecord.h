#pragma once

#include "rules/Arrangement.h"

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <vector>

// A game in progress, whole: everything needed to put its board back exactly
// as it was, every piece where it lay. The game keeps one in the program's
// own data folder while it is played, so that nothing is lost to a crash, and
// one for each "Clear Puzzle" that can be taken back.
struct GameRecord {
    QString picturePath;             // the picture on the board
    QString savedGamePath;           // the saved game it was taken up from, if any
    QString rowsTyped, columnsTyped; // the grid as the boxes held it
    int rows = 0, columns = 0;
    Arrangement arrangement = Arrangement::Upset;
    // By piece number, one entry a piece.
    std::vector<bool> placed;
    std::vector<int> orientation;
    std::vector<int> slot;
    std::vector<QPointF> position; // the top left corner of its view, twips
    // The split between the reference picture and the grid area.
    int zoomLevel = 0;
    double referenceViewWidth = 0, referenceViewHeight = 0;
    bool commandPanelShown = true;
    double magnification = 1;
    qint64 playedMilliseconds = 0;
    // Changed since it was dealt, taken up or saved: leaving asks first.
    bool unsavedChanges = false;

    int pieceCount() const { return static_cast<int>(placed.size()); }
    int placedCount() const;

    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

// The record as a file: JSON, every number as it is held, so that a board
// comes back to the twip.
namespace GameRecordFile {

QByteArray write(const GameRecord& record);

struct Parsed {
    GameRecord record;
    QString error; // empty when the whole file is sound
    bool ok() const { return error.isEmpty(); }
};

// Reads and checks the whole file: a grid of 2 x 2 to `maxPieces` pieces, one
// entry a piece in every list, codes 0 to 7, slots on the board, finite
// places within reach, a zoom and a magnification the game can show. Nothing
// of a file that fails is used.
Parsed parse(const QByteArray& bytes, int maxPieces);

} // namespace GameRecordFile
