/*
 * Writes a saved game as quoted and bare items separated by commas and CR LF, and reads it back
 * through a small tokenizer. parse takes items in a fixed order: the path, then rows, columns and
 * mode, then one flag, code and slot triple for each of the rows × columns pieces. It checks every
 * value and stops at the first fault. readsBack writes a game, parses the result and compares it
 * field by field. digest hashes the exact bytes.
 */
#include "rules/SaveFile.h"

#include "rules/GridInput.h"

#include <QCryptographicHash>
#include <optional>

namespace SaveFile {

namespace {
const QByteArray kLineEnd("\r\n");
const QByteArray kTrue("#TRUE#");
const QByteArray kFalse("#FALSE#");

QByteArray quoted(const QString& text)
{
    // The text goes into the local 8-bit encoding and between quotes as it is, with nothing
    // escaped; readsBack tells whether it survives.
    return '"' + text.toLocal8Bit() + '"';
}

// Items in order, a line end counting like a comma; a quoted item runs to its
// closing quote, so it may hold commas.
class Reader {
  public:
    explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}

    // Leading blanks and line breaks are skipped, so several line ends in a row count as one
    // separator. Two commas in a row give an empty item. nullopt means the data has run out.
    std::optional<QByteArray> next(bool* wasQuoted = nullptr)
    {
        const qsizetype n = bytes_.size();
        while (pos_ < n && isBlankOrBreak(bytes_[pos_]))
            ++pos_;
        if (pos_ >= n) return std::nullopt;
        QByteArray item;
        bool quotedItem = false;
        if (bytes_[pos_] == '"') {
            quotedItem = true;
            // Texts are written without escapes, so a quote inside one (a
            // picture named 'my "best" cat.jpg') stays part of it: the text
            // ends at the first quote that a separator or the end follows.
            qsizetype close = pos_;
            // In 'my "best" cat.jpg' followed by CR, the quotes before b and before the space are
            // followed by neither a separator nor the end, so the search goes on to the quote
            // after jpg. A quote that is the last byte also closes the text.
            do {
                close = bytes_.indexOf('"', close + 1);
            } while (close >= 0 && close + 1 < n && !isSeparator(bytes_[close + 1]));
            if (close < 0) return std::nullopt; // cut off inside a text
            item = bytes_.mid(pos_ + 1, close - pos_ - 1);
            pos_ = close + 1;
        } else {
            const qsizetype start = pos_;
            while (pos_ < n && !isSeparator(bytes_[pos_]))
                ++pos_;
            // Spaces around a bare item are trimmed, so wholeNumber sees only spaces inside it.
            item = bytes_.mid(start, pos_ - start).trimmed();
        }
        // Only a comma is consumed here; a line end is left for the next call to skip.
        if (pos_ < n && bytes_[pos_] == ',') ++pos_;
        if (wasQuoted) *wasQuoted = quotedItem;
        return item;
    }

  private:
    static bool isBlankOrBreak(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    static bool isSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }

    // Only a reference is held, so the array must outlive the Reader.
    const QByteArray& bytes_;
    qsizetype pos_ = 0;
};

std::optional<int> wholeNumber(const QByteArray& item)
{
    bool ok = false;
    const int value = item.toInt(&ok, 10);
    // An item with a decimal point or an inner space, such as "3.0" or "1 2", is refused along
    // with whatever toInt refuses.
    if (!ok || item.isEmpty() || item.contains(' ') || item.contains('.')) return std::nullopt;
    return value;
}
} // namespace

QByteArray write(const SavedGame& game)
{
    QByteArray out;
    out += quoted(game.picturePath) + kLineEnd;
    // Rows and columns are written quoted, as the text that was typed; the mode is written as a
    // bare number.
    out += quoted(game.rows) + ',' + quoted(game.columns) + ',' +
           QByteArray::number(game.arrangementMode) + kLineEnd;
    for (const Piece& piece : game.pieces) {
        out += (piece.placed ? kTrue : kFalse) + ',' + QByteArray::number(piece.orientation) + ',' +
               QByteArray::number(piece.slot) + kLineEnd;
    }
    return out;
}

Parsed parse(const QByteArray& bytes, int maxPieces)
{
    Parsed result;
    Reader reader(bytes);
    // Sets the error and returns the result, partly filled; callers go by ok().
    auto fail = [&result](const QString& why) {
        result.error = why;
        return result;
    };

    const auto path = reader.next();
    if (!path || path->isEmpty()) return fail(QStringLiteral("no picture path"));
    result.game.picturePath = QString::fromLocal8Bit(*path);

    const auto rows = reader.next();
    const auto columns = reader.next();
    const auto mode = reader.next();
    if (!rows || !columns || !mode) return fail(QStringLiteral("no grid size"));
    result.game.rows = QString::fromLocal8Bit(*rows);
    result.game.columns = QString::fromLocal8Bit(*columns);
    const int r = GridInput::wholeCount(result.game.rows);
    const int c = GridInput::wholeCount(result.game.columns);
    if (r < 2 || c < 2) return fail(QStringLiteral("rows and columns must be 2 at least"));
    // The product is taken in 64 bits, so huge counts cannot wrap. With maxPieces 999, 30 × 33 =
    // 990 passes and 32 × 32 = 1024 fails.
    if (qint64(r) * c > maxPieces) return fail(QStringLiteral("too many pieces"));
    const auto modeValue = wholeNumber(*mode);
    if (!modeValue) return fail(QStringLiteral("arrangement is not a number"));
    result.game.arrangementMode = *modeValue;

    const int count = r * c;
    // Exactly count triples are read; bytes after the last one are not read.
    for (int i = 0; i < count; ++i) {
        const auto flag = reader.next();
        const auto code = reader.next();
        const auto slot = reader.next();
        if (!flag || !code || !slot) return fail(QStringLiteral("fewer pieces than the grid"));
        Piece piece;
        // Besides #TRUE# and #FALSE#, a whole number is accepted, and any non-zero number means
        // placed.
        if (*flag == kTrue)
            piece.placed = true;
        else if (*flag == kFalse)
            piece.placed = false;
        else if (const auto number = wholeNumber(*flag))
            piece.placed = *number != 0;
        else
            return fail(QStringLiteral("piece %1: bad fixed flag").arg(i));
        const auto codeValue = wholeNumber(*code);
        if (!codeValue || *codeValue < 0 || *codeValue > 7)
            return fail(QStringLiteral("piece %1: bad orientation").arg(i));
        const auto slotValue = wholeNumber(*slot);
        // Each slot is checked only against the range, so two pieces with the same slot both pass.
        if (!slotValue || *slotValue < 0 || *slotValue >= count)
            return fail(QStringLiteral("piece %1: bad slot").arg(i));
        // Only an upright piece can have snapped into its cell.
        if (piece.placed && *codeValue != 0)
            return fail(QStringLiteral("piece %1: fixed but not upright").arg(i));
        piece.orientation = *codeValue;
        piece.slot = *slotValue;
        result.game.pieces.push_back(piece);
    }
    return result;
}

bool readsBack(const SavedGame& game)
{
    // With maxPieces set to the number of pieces, a game with fewer pieces than rows × columns
    // fails as too many. A game with more pieces reads back only rows × columns of them and fails
    // the size comparison.
    const Parsed again = parse(write(game), static_cast<int>(game.pieces.size()));
    if (!again.ok()) return false;
    const SavedGame& g = again.game;
    // The path comes back through the local encoding, so a character that the encoding lacks makes
    // the path differ here.
    if (g.picturePath != game.picturePath || g.rows != game.rows || g.columns != game.columns ||
        g.arrangementMode != game.arrangementMode || g.pieces.size() != game.pieces.size())
        return false;
    for (size_t i = 0; i < g.pieces.size(); ++i) {
        const Piece& a = g.pieces[i];
        const Piece& b = game.pieces[i];
        if (a.placed != b.placed || a.orientation != b.orientation || a.slot != b.slot)
            return false;
    }
    return true;
}

QByteArray digest(const QByteArray& savedGame)
{
    // A SHA-256 of the exact bytes as 64 hex characters; any changed byte gives another digest.
    return QCryptographicHash::hash(savedGame, QCryptographicHash::Sha256).toHex();
}

} // namespace SaveFile
