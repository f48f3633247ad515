/*
 * Holds the base-class fallbacks: the asking dialogs answer as if cancelled, the folders come from
 * Qt's standard paths, and the clock is a steady timer.
 */
#include "platform/Services.h"

#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>

SaveAnswer Services::askToSave(QWidget*, const QString&, const QString&)
{
    return SaveAnswer::Cancel;
}

bool Services::askYesNo(QWidget*, const QString&, const QString&, const QString&, const QString&)
{
    return false;
}

QString Services::saveFileDialog(QWidget*, const QString&, const QString&, const QString&,
                                 const QString&)
{
    return QString();
}

QString Services::documentsDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString Services::dataDirectory()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) return QString();
    return folder;
}

qint64 Services::clockMilliseconds()
{
    // A function-local static is built once, even across threads, so readings count from the first
    // call and start near 0.
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}
