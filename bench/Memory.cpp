/*
 * Reads and resets the process's peak resident memory through Linux's /proc, giving -1 or false on
 * other systems.
 */
#include "Memory.h"

#include <QFile>
#include <QList>
#include <QtGlobal>

double peakResidentMiB()
{
#if defined(Q_OS_LINUX)
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            // The value is in kB, so dividing by 1024 gives MiB.
            if (parts.size() >= 2) return parts[1].toDouble() / 1024.0;
        }
#endif
    return -1;
}

bool resetPeakResident()
{
#if defined(Q_OS_LINUX)
    // Linux lets a process set its peak back to the current size.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // True only when the file opened and the single byte was written.
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
#else
    return false;
#endif
}
