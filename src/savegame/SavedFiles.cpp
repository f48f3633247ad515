/*
 * Keeps the time played on each saved game in a JSON list in the data folder, keyed by the digest
 * of the game's bytes. keepTimePlayed drops any entry with the same digest, appends the new one,
 * trims the list to the 500 latest and writes the whole list again. timePlayed looks up the digest
 * of a file's exact bytes, so a file changed by so much as a byte gets zero.
 */
#include "savegame/SavedFiles.h"

#include "platform/Services.h"
#include "rules/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace SaveGame {

namespace {
// The times of this many saved games are kept, the latest saved.
constexpr int kMostTimes = 500;
constexpr qint64 kMostTimesBytes = 1 << 20;

QString timesPath(Services& services)
{
    const QString folder = services.dataDirectory();
    return folder.isEmpty() ? QString()
                            : QDir(folder).filePath(QStringLiteral("times-played.json"));
}

// [digest, milliseconds] pairs, the latest last; whatever else is there is
// passed over.
QJsonArray readTimes(const QString& path)
{
    QFile file(path);
    // A missing, unreadable or oversized list reads as empty, and the next keep then starts a new
    // list.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMostTimesBytes) return {};
    return QJsonDocument::fromJson(file.read(kMostTimesBytes)).array();
}
} // namespace

void keepTimePlayed(Services& services, const QByteArray& savedGame, qint64 milliseconds)
{
    const QString path = timesPath(services);
    if (path.isEmpty()) return;
    const QString digest = QString::fromLatin1(SaveFile::digest(savedGame));
    QJsonArray times;
    for (const QJsonValue& entry : readTimes(path))
        if (entry.toArray().size() == 2 && entry.toArray()[0].toString() != digest)
            times.append(entry);
    times.append(QJsonArray{digest, double(qMax<qint64>(0, milliseconds))});
    while (times.size() > kMostTimes)
        times.removeFirst();
    QSaveFile file(path);
    const QByteArray bytes = QJsonDocument(times).toJson(QJsonDocument::Compact);
    // On failure the write is cancelled and the old list stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit())
        file.cancelWriting();
}

qint64 timePlayed(Services& services, const QByteArray& savedGame)
{
    const QString path = timesPath(services);
    if (path.isEmpty()) return 0;
    const QString digest = QString::fromLatin1(SaveFile::digest(savedGame));
    for (const QJsonValue& entry : readTimes(path)) {
        const QJsonArray pair = entry.toArray();
        if (pair.size() == 2 && pair[0].toString() == digest)
            return qBound<qint64>(0, qint64(pair[1].toDouble()), qint64(1) << 50);
    }
    return 0;
}

} // namespace SaveGame
