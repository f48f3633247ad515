// Saved games come from anywhere, and a game kept in progress from a damaged
// disk: whatever the bytes, each reader answers with a sound game or a
// reason, and a game it accepts survives being written and read again
// unchanged.
#include "rules/GameRecord.h"
#include "rules/Orientation.h"
#include "rules/SaveFile.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Any broken rule prints which promise failed and aborts, so the fuzzer records the input as a
// crash.
void require(bool condition, const char* what)
{
    if (condition) return;
    std::fprintf(stderr, "saved-game reader broke its promise: %s\n", what);
    std::abort();
}

// Compares the fields a write and a re-read must keep: picture path, grid size, arrangement mode,
// and each piece's placed flag, orientation and slot, in order. The piece counts are compared
// before the loop, so both lists can be indexed up to a.pieces.size().
bool sameGame(const SaveFile::SavedGame& a, const SaveFile::SavedGame& b)
{
    if (a.picturePath != b.picturePath || a.rows != b.rows || a.columns != b.columns ||
        a.arrangementMode != b.arrangementMode || a.pieces.size() != b.pieces.size())
        return false;
    for (size_t i = 0; i < a.pieces.size(); ++i) {
        const SaveFile::Piece& p = a.pieces[i];
        const SaveFile::Piece& q = b.pieces[i];
        if (p.placed != q.placed || p.orientation != q.orientation || p.slot != q.slot)
            return false;
    }
    return true;
}

// The same bytes are also tried as a game in progress. A refusal must carry a reason. An accepted
// record must have count == rows * columns within 4..kMaxPieces, and its three lists must each
// hold count entries. The record must then survive a write and a re-parse with record ==
// unchanged.
void checkGameInProgress(const QByteArray& bytes)
{
    const GameRecordFile::Parsed parsed = GameRecordFile::parse(bytes, kMaxPieces);
    if (!parsed.ok()) {
        require(!parsed.error.isEmpty(), "a refused game in progress names its reason");
        return;
    }
    const GameRecord& r = parsed.record;
    const int count = r.pieceCount();
    require(count == r.rows * r.columns && count >= 4 && count <= kMaxPieces,
            "a game in progress has one entry a piece of its grid");
    require(r.orientation.size() == size_t(count) && r.slot.size() == size_t(count) &&
                r.position.size() == size_t(count),
            "every list of a game in progress has one entry a piece");
    for (int i = 0; i < count; ++i) {
        require(Orientation::isValid(r.orientation[size_t(i)]), "codes 0 to 7 in progress");
        require(r.slot[size_t(i)] >= 0 && r.slot[size_t(i)] < count, "slots on the board");
        // Both coordinates must be finite, so the parser has to refuse NaN or infinite places.
        require(std::isfinite(r.position[size_t(i)].x()) &&
                    std::isfinite(r.position[size_t(i)].y()),
                "finite places");
    }
    const GameRecordFile::Parsed again =
        GameRecordFile::parse(GameRecordFile::write(r), kMaxPieces);
    require(again.ok() && again.record == r, "a game in progress reads back unchanged");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // This check returns nothing, so the save-file reader below sees the same bytes whatever the
    // game-in-progress parser made of them.
    checkGameInProgress(bytes);
    const SaveFile::Parsed parsed = SaveFile::parse(bytes, kMaxPieces);
    if (!parsed.ok()) {
        require(!parsed.error.isEmpty(), "a refused file names its reason");
        return 0;
    }
    const SaveFile::SavedGame& game = parsed.game;
    require(!game.picturePath.isEmpty(), "an accepted game names its picture");
    const qsizetype count = game.pieces.size();
    require(count >= 4 && count <= kMaxPieces, "piece count within the model");
    for (const SaveFile::Piece& piece : game.pieces) {
        require(Orientation::isValid(piece.orientation), "codes 0 to 7");
        require(piece.slot >= 0 && piece.slot < count, "slots on the board");
        // A fixed piece must have orientation code 0: placed implies upright.
        require(!piece.placed || piece.orientation == 0, "only upright pieces are fixed");
    }

    // Saving the board taken up from this file writes a file that reads back
    // as the same board, so a resumed game can always be saved again.
    const SaveFile::Parsed again = SaveFile::parse(SaveFile::write(game), kMaxPieces);
    require(again.ok(), "the writer's own text is accepted");
    require(sameGame(again.game, game), "a written game reads back unchanged");
    // Besides the explicit round trip above, SaveFile::readsBack must also accept the game.
    require(SaveFile::readsBack(game), "a game read from a file can be saved again");
    return 0;
}
