/*
 * Writes a GameRecord as compact JSON and reads one back, checking every field before any of it is
 * used. parse checks the format name and version, readBoard the board's fields, and readPieces the
 * pieces against the grid read just before; on any failure the record is reset to a default one.
 */
#include "rules/GameRecord.h"

#include "rules/GridInput.h"
#include "rules/Magnification.h"
#include "rules/Orientation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {
constexpr int kFormatVersion = 1;
const char* const kFormatName = "tessolina game in progress";
// Far beyond any board a screen holds, and any zoom the steps reach: what
// lies outside is no game.
constexpr double kFarthestTwips = 1e7;
constexpr int kMostZoomSteps = 100;
// About 1.1e15 milliseconds, below 2^53, so a double holds every whole value up to it exactly.
constexpr qint64 kLongestPlay = qint64(1) << 50;

bool within(double value, double low, double high)
{
    // The readers below pass NaN for a missing or non-number value, and NaN fails every comparison
    // here.
    return std::isfinite(value) && value >= low && value <= high;
}

// One piece: placed, code, slot, left, top.
QJsonArray pieceEntry(const GameRecord& r, size_t i)
{
    // The order is the one readPieces reads back: placed as 1 or 0, orientation code, slot, left,
    // top.
    return QJsonArray{r.placed[i] ? 1 : 0, r.orientation[i], r.slot[i], r.position[i].x(),
                      r.position[i].y()};
}

// A whole number of a JSON value, or none.
bool wholeNumber(const QJsonValue& value, qint64 low, qint64 high, qint64* out)
{
    // A number stored as a string, or a missing one, fails; JSON numbers arrive as doubles, so
    // wholeness is checked with floor.
    if (!value.isDouble()) return false;
    const double d = value.toDouble();
    // A slot of 2.5 fails as not whole, and -1 fails the low bound.
    if (!within(d, double(low), double(high)) || std::floor(d) != d) return false;
    *out = static_cast<qint64>(d);
    return true;
}

QString readPieces(const QJsonArray& pieces, GameRecord& r)
{
    // rows and columns must already be read and checked by readBoard; their product bounds both
    // the number of entries and each slot.
    const int count = r.rows * r.columns;
    if (pieces.size() != count) return QStringLiteral("one entry a piece");
    for (const QJsonValue& value : pieces) {
        const QJsonArray entry = value.toArray();
        qint64 placed = 0, code = 0, slot = 0;
        if (entry.size() != 5 || !wholeNumber(entry[0], 0, 1, &placed) ||
            !wholeNumber(entry[1], 0, Orientation::kCount - 1, &code) ||
            !wholeNumber(entry[2], 0, count - 1, &slot))
            return QStringLiteral("a piece that is not one");
        const double x = entry[3].toDouble(NAN), y = entry[4].toDouble(NAN);
        if (!within(x, -kFarthestTwips, kFarthestTwips) ||
            !within(y, -kFarthestTwips, kFarthestTwips))
            return QStringLiteral("a piece out of reach");
        // Entries are appended, so the record must start with empty lists; parse passes a
        // default-constructed one.
        r.placed.push_back(placed != 0);
        r.orientation.push_back(int(code));
        r.slot.push_back(int(slot));
        r.position.emplace_back(x, y);
    }
    return QString();
}

QString readBoard(const QJsonObject& o, GameRecord& r, int maxPieces)
{
    r.picturePath = o.value(QStringLiteral("picture")).toString();
    r.savedGamePath = o.value(QStringLiteral("savedGame")).toString();
    if (r.picturePath.isEmpty()) return QStringLiteral("no picture");
    r.rowsTyped = o.value(QStringLiteral("rows")).toString();
    r.columnsTyped = o.value(QStringLiteral("columns")).toString();
    r.rows = GridInput::wholeCount(r.rowsTyped);
    r.columns = GridInput::wholeCount(r.columnsTyped);
    // The product is taken in 64 bits, so two large counts cannot overflow int before the
    // comparison.
    if (r.rows < 2 || r.columns < 2 || qint64(r.rows) * r.columns > maxPieces)
        return QStringLiteral("no grid of the game's");
    qint64 mode = 0, zoom = 0, played = 0;
    if (!wholeNumber(o.value(QStringLiteral("arrangement")), 1, 4, &mode))
        return QStringLiteral("no arrangement");
    // The range 1 to 4 was just checked, and it is the range fromSavedMode accepts, so the
    // optional holds a value here.
    r.arrangement = *Arrangements::fromSavedMode(int(mode));
    if (!wholeNumber(o.value(QStringLiteral("zoomLevel")), -kMostZoomSteps, kMostZoomSteps, &zoom))
        return QStringLiteral("no zoom");
    r.zoomLevel = int(zoom);
    r.referenceViewWidth = o.value(QStringLiteral("referenceViewWidth")).toDouble(NAN);
    r.referenceViewHeight = o.value(QStringLiteral("referenceViewHeight")).toDouble(NAN);
    if (!within(r.referenceViewWidth, 0, kFarthestTwips) ||
        !within(r.referenceViewHeight, 0, kFarthestTwips))
        return QStringLiteral("no reference picture");
    r.magnification = o.value(QStringLiteral("magnification")).toDouble(NAN);
    if (!within(r.magnification, Magnification::kActualSize, Magnification::kLargest))
        return QStringLiteral("no magnification");
    if (!wholeNumber(o.value(QStringLiteral("played")), 0, kLongestPlay, &played))
        return QStringLiteral("no time played");
    r.playedMilliseconds = played;
    // A missing or non-boolean panel or unsaved field falls back to true rather than failing the
    // file.
    r.commandPanelShown = o.value(QStringLiteral("panel")).toBool(true);
    r.unsavedChanges = o.value(QStringLiteral("unsaved")).toBool(true);
    return readPieces(o.value(QStringLiteral("pieces")).toArray(), r);
}
} // namespace

int GameRecord::placedCount() const
{
    int count = 0;
    for (bool p : placed)
        count += p ? 1 : 0;
    return count;
}

namespace GameRecordFile {

QByteArray write(const GameRecord& r)
{
    QJsonArray pieces;
    // Every list is read at index i, so all four must be as long as placed.
    for (size_t i = 0; i < r.placed.size(); ++i)
        pieces.append(pieceEntry(r, i));
    // The keys must match the ones readBoard reads; played is written as a double, which holds it
    // exactly up to kLongestPlay.
    const QJsonObject o{
        {QStringLiteral("format"), QString::fromLatin1(kFormatName)},
        {QStringLiteral("version"), kFormatVersion},
        {QStringLiteral("picture"), r.picturePath},
        {QStringLiteral("savedGame"), r.savedGamePath},
        {QStringLiteral("rows"), r.rowsTyped},
        {QStringLiteral("columns"), r.columnsTyped},
        {QStringLiteral("arrangement"), Arrangements::savedMode(r.arrangement)},
        {QStringLiteral("zoomLevel"), r.zoomLevel},
        {QStringLiteral("referenceViewWidth"), r.referenceViewWidth},
        {QStringLiteral("referenceViewHeight"), r.referenceViewHeight},
        {QStringLiteral("panel"), r.commandPanelShown},
        {QStringLiteral("magnification"), r.magnification},
        {QStringLiteral("played"), double(r.playedMilliseconds)},
        {QStringLiteral("unsaved"), r.unsavedChanges},
        {QStringLiteral("pieces"), pieces},
    };
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

Parsed parse(const QByteArray& bytes, int maxPieces)
{
    Parsed parsed;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Bytes that are not JSON, or JSON whose top level is not an object, fail without being read
    // further.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        parsed.error = QStringLiteral("not a game in progress");
        return parsed;
    }
    const QJsonObject o = document.object();
    if (o.value(QStringLiteral("format")).toString() != QLatin1String(kFormatName) ||
        o.value(QStringLiteral("version")).toInt() != kFormatVersion) {
        parsed.error = QStringLiteral("not a game in progress of this version");
        return parsed;
    }
    parsed.error = readBoard(o, parsed.record, maxPieces);
    // Whatever readBoard filled in before it failed is dropped, so a failed parse carries no
    // partial data.
    if (!parsed.ok()) parsed.record = GameRecord();
    return parsed;
}

} // namespace GameRecordFile
