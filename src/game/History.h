#pragma once

#include "rules/GameRecord.h"

#include <QtGlobal>
#include <memory>
#include <vector>

struct GameState;

// Where the grid area stands: the split between it and the reference picture.
struct BoardLayout {
    int zoomLevel = 0;
    double referenceViewWidth = 0, referenceViewHeight = 0;
    bool commandPanelShown = true;

    friend bool operator==(const BoardLayout&, const BoardLayout&) = default;
};

// One piece as it lay: small, so that a thousand steps of a big board cost
// little. Places keep single precision, a thousandth of a twip.
struct PieceRecord {
    quint16 index = 0;
    quint8 orientation = 0;
    bool placed = false;
    float x = 0, y = 0;
};

// One step the player can take back: the pieces a gesture changed, as they
// were before it (or after it, on the way to being done again), with the grid
// area's layout; or a whole board that "Clear Puzzle" took away; or the
// clearing itself, to be done again.
struct HistoryStep {
    enum class Kind { Pieces, Board, Clearing };
    Kind kind = Kind::Pieces;
    BoardLayout layout;
    std::vector<PieceRecord> pieces;
    std::shared_ptr<const GameRecord> board;
};

// The steps of the game on the board that can be taken back and done again,
// from its cut or its resume on, without limit. A gesture opens with the
// pieces as they were and closes as one step with what it changed; a new
// step drops whatever could have been done again.
class History {
  public:
    void clear();
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }

    // A gesture begins; one still open is closed first.
    void begin(const GameState& s);
    bool isOpen() const { return open_; }
    // The gesture ends: what it changed becomes a step. True when it
    // changed anything.
    bool commit(const GameState& s);
    // A whole board, as "Clear Puzzle" takes it away.
    void recordBoard(std::shared_ptr<const GameRecord> board);

    HistoryStep takeUndo();
    HistoryStep takeRedo();
    void pushUndo(HistoryStep step) { undo_.push_back(std::move(step)); }
    void pushRedo(HistoryStep step) { redo_.push_back(std::move(step)); }

  private:
    void push(HistoryStep step);

    std::vector<HistoryStep> undo_, redo_;
    bool open_ = false;
    BoardLayout layoutBefore_;
    std::vector<PieceRecord> before_;
};

BoardLayout layoutOf(const GameState& s);
PieceRecord recordOfPiece(const GameState& s, int index);
