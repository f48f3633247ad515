/*
 * Turns milliseconds into clock text: a negative time shows as zero and part seconds are dropped.
 */
#include "rules/PlayClock.h"

QString playTimeText(qint64 milliseconds)
{
    const qint64 seconds = qMax<qint64>(0, milliseconds) / 1000;
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 % 60;
    const auto twoDigits = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QChar('0')); };
    // 65000 ms gives 1:05 and 3725000 ms gives 1:02:05.
    if (hours == 0) return QStringLiteral("%1:%2").arg(minutes).arg(twoDigits(seconds % 60));
    return QStringLiteral("%1:%2:%3").arg(hours).arg(twoDigits(minutes), twoDigits(seconds % 60));
}
