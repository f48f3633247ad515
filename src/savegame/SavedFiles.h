#pragma once

#include <QByteArray>
#include <QString>

class Services;

// The files of saved games, as the save and the resume both read them.
namespace SaveGame {

// A saved game is a few lines per piece; anything far larger is not one.
constexpr qint64 kMostSavedGameBytes = 1 << 20;

// The time played on a saved game is kept in the program's own data folder,
// by the saved game's digest, so that the saved file's bytes stay as they
// are, and the time follows the game wherever its file is moved.
void keepTimePlayed(Services& services, const QByteArray& savedGame, qint64 milliseconds);
// The time kept for the saved game whose bytes are `savedGame`, or 0.
qint64 timePlayed(Services& services, const QByteArray& savedGame);

} // namespace SaveGame
