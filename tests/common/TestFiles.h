#pragma once

#include <QByteArray>
#include <QString>

namespace TestFiles {

// The whole file, or nothing when it cannot be read.
QByteArray readAll(const QString& path);

// Writes `bytes` as the whole file; false when it could not be written.
bool write(const QString& path, const QByteArray& bytes);

// Whether the file system holding `folder` takes names that differ only in
// letter case for the same file, as Windows and macOS do by default.
bool ignoresCase(const QString& folder);

} // namespace TestFiles
