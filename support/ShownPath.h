#pragma once
// The path of a file as the user reads it in a message: absolute, with the system's separators.

#include <QString>

QString ShownPath(const QString& path);
