#pragma once

#include <QByteArray>
#include <QString>

namespace TestFiles {

// The whole file, or nothing when it cannot be read.
QByteArray readAll(const QString& path);

} // namespace TestFiles
