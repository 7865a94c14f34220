/*
 * Makes a path absolute against the current directory and writes it with the platform's
 * separators.
 */
#include "ShownPath.h"

#include <QDir>
#include <QFileInfo>

QString ShownPath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}
