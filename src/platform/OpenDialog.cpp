/*
 * Splits a NUL-separated filter and asks the service's open dialog for a path.
 */
#include "platform/OpenDialog.h"

#include "platform/Services.h"

#include <QCoreApplication>

QString showOpenDialog(Services& services, QWidget* owner, const QString& filter)
{
    // With no NUL, patterns come out empty.
    const QString name = filter.section(QChar(0), 0, 0);
    const QString patterns = filter.section(QChar(0), 1);
    const QString path = services.openFileDialog(
        owner, QCoreApplication::translate("Picture", "Choose the file to open"), name, patterns,
        services.currentDirectory());
    return path.trimmed();
}
