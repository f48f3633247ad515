/*
 * Helpers for tests that read or write whole files, and that find out whether a folder's file
 * system ignores letter case. The case probe creates a small file under a lower-case name and then
 * looks for it under an upper-case name.
 */
#include "TestFiles.h"

#include <QDir>
#include <QFile>

namespace TestFiles {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool ignoresCase(const QString& folder)
{
    const QDir dir(folder);
    const QString probe = dir.filePath(QStringLiteral("case-probe"));
    QFile file(probe);
    // A folder that cannot be written to reports false, as if case mattered.
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.close();
    const bool ignored = QFile::exists(dir.filePath(QStringLiteral("CASE-PROBE")));
    // The probe goes whether or not the upper-case name was found.
    QFile::remove(probe);
    return ignored;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace TestFiles
