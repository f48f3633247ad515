#include "platform/Services.h"

#include <QElapsedTimer>

SaveAnswer Services::askToSave(QWidget*, const QString&, const QString&)
{
    return SaveAnswer::Cancel;
}

qint64 Services::clockMilliseconds()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}
