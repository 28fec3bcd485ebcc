#include "filemanager.h"

QString fileError(const QString& message, const QString& path)
{
    return QStringLiteral("%1\n%2").arg(message, path);
}
