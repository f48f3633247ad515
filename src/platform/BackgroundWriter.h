#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// One thread that writes files while the game goes on: the cut's bitmaps,
// the game in progress. Jobs run one after another, in the order they were
// posted; quitting waits for them.
namespace BackgroundWriter {

void post(std::function<void()> job);
// Returns once every job posted so far has run.
void wait();

// Writes what `make` gives into the file at `path`, replacing it only once
// the new file is complete: a write cut short leaves the old file whole.
// `make` runs on the writer's thread.
void replaceFile(const QString& path, std::function<QByteArray()> make);

} // namespace BackgroundWriter
