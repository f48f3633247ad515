#pragma once

// One of the eight ways a piece can lie: codes 0 to 3 are the face-up side
// turned 0 to 3 quarters clockwise, 4 to 7 the turned-over side.
class Orientation {
  public:
    static constexpr int kCount = 8;

    constexpr Orientation() = default;
    constexpr explicit Orientation(int code) : code_(code) {}
    constexpr int code() const { return code_; }
    static constexpr bool isValid(int code) { return code >= 0 && code < kCount; }

    // Odd codes show the quarter-turned cell: the view's sides swap.
    constexpr bool isOdd() const { return code_ % 2 != 0; }
    constexpr bool isTurnedOver() const { return code_ >= 4; }

    // 0 -> 1 -> 2 -> 3 -> 0 and 4 -> 5 -> 6 -> 7 -> 4.
    constexpr Orientation quarterTurned() const
    {
        int next = code_ + 1;
        if (next == 4) next = 0;
        if (next == 8) next = 4;
        return Orientation(next);
    }
    // `quarters` quarter turns on the same side: forward as quarterTurned(),
    // backward for a negative count (0 -> 3 -> 2 -> 1 -> 0, 4 -> 7 -> 6 -> 5 -> 4).
    constexpr Orientation quarterTurns(int quarters) const
    {
        const int side = code_ >= 4 ? 4 : 0;
        const int turned = ((code_ - side + quarters) % 4 + 4) % 4;
        return Orientation(side + turned);
    }
    // Adds 4 below 4, takes 4 away from 4 up.
    constexpr Orientation turnedOver() const
    {
        return Orientation(code_ < 4 ? code_ + 4 : code_ - 4);
    }

    friend constexpr bool operator==(Orientation a, Orientation b) = default;

  private:
    int code_ = 0;
};

// The piece's cell in the picture turned a quarter clockwise, which has
// `columns` rows and `rows` columns.
constexpr int turnedCellIndex(int piece, int rows, int columns)
{
    const int row = piece / columns;
    const int column = piece % columns;
    return (rows - 1 - row) + rows * column;
}

// The bound of the model: piece numbers run from 0 to kMaxPieces - 1, below the
// piece views' template (998 at most, the template being 999), and every
// gathering token has three digits. kNoPiece, the number that means no piece
// is dragged, lies outside every piece number.
constexpr int kMaxPieces = 999;
constexpr int kNoPiece = -1;
static_assert(kNoPiece < 0 || kNoPiece >= kMaxPieces);
