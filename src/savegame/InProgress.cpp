/*
 * Keeps the game being played as a JSON record in the data folder. While the game is playing,
 * keepGameInProgress hands a copy of the record to the background writer. Once the game is
 * complete, or on forgetGameInProgress, the file is removed after pending writes finish. At start,
 * gameLeftInProgress clears the leftovers of interrupted writes and parses the kept file;
 * setAsideGameInProgress renames a file that cannot be read. With no data folder, every function
 * does nothing.
 */
#include "savegame/InProgress.h"

#include "game/Game.h"
#include "game/Records.h"
#include "platform/BackgroundWriter.h"
#include "platform/Services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace SaveGame {

namespace {
// A game of 999 pieces is some 60 KB; anything far larger is not one.
constexpr qint64 kMostGameBytes = 8 << 20;
} // namespace

QString gameInProgressPath(Services& services)
{
    const QString folder = services.dataDirectory();
    return folder.isEmpty() ? QString()
                            : QDir(folder).filePath(QStringLiteral("game-in-progress.json"));
}

void keepGameInProgress(Game& game)
{
    const GameState& s = game.s;
    const QString path = gameInProgressPath(game.services);
    if (path.isEmpty()) return;
    // A complete game is removed rather than rewritten.
    if (s.phase == Phase::Complete) {
        forgetGameInProgress(game);
        return;
    }
    if (s.phase != Phase::Playing) return;
    // The interface's thread only copies the record; the writer's thread
    // makes the text and writes it.
    GameRecord record = recordOf(s, s.playClock.elapsed(game.services.clockMilliseconds()));
    BackgroundWriter::replaceFile(
        path, [record = std::move(record)] { return GameRecordFile::write(record); });
}

void forgetGameInProgress(Game& game)
{
    const QString path = gameInProgressPath(game.services);
    if (path.isEmpty()) return;
    // A write still under way would bring it back.
    BackgroundWriter::wait();
    QFile::remove(path);
}

LeftGame gameLeftInProgress(Game& game)
{
    LeftGame left;
    const QString path = gameInProgressPath(game.services);
    if (path.isEmpty()) return left;
    const QFileInfo kept(path);
    const QString unfinished = kept.fileName() + QStringLiteral(".*");
    // Every file named game-in-progress.json.<suffix> is removed, except the one already set aside
    // as .unreadable.
    for (const QFileInfo& other : kept.dir().entryInfoList({unfinished}, QDir::Files))
        if (other.suffix() != QLatin1String("unreadable")) QFile::remove(other.filePath());
    if (!kept.isFile()) return left;
    left.found = true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        left.error = file.errorString();
        return left;
    }
    // The size is checked before reading, so an oversized file is never loaded; found stays true
    // and an error is set.
    if (file.size() > kMostGameBytes) {
        left.error = QStringLiteral("too large");
        return left;
    }
    const GameRecordFile::Parsed parsed =
        GameRecordFile::parse(file.read(kMostGameBytes), kMaxPieces);
    // The record is copied even when an error is set; callers go by the error.
    left.record = parsed.record;
    left.error = parsed.error;
    return left;
}

void setAsideGameInProgress(Game& game)
{
    const QString path = gameInProgressPath(game.services);
    if (path.isEmpty()) return;
    const QString aside = path + QStringLiteral(".unreadable");
    // QFile::rename does not overwrite an existing file, so an older aside is removed first. If
    // the rename still fails, the file is deleted so that it is not offered again.
    QFile::remove(aside);
    if (!QFile::rename(path, aside)) QFile::remove(path);
}

} // namespace SaveGame
