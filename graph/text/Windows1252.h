#pragma once
// Windows-1252, the code page of the settings and colour-scheme files. The five bytes that the code
// page leaves undefined (81, 8D, 8F, 90, 9D) map to the C1 control characters of
// the same value, so that every byte sequence decodes and encodes back unchanged.

#include <QByteArray>
#include <QString>

namespace Dravento {

QString FromWindows1252(const QByteArray& bytes);

// Characters outside the code page become '?'; the fields whose texts are stored
// refuse such characters (Windows1252Validator), so this only guards the file.
QByteArray ToWindows1252(const QString& text);

bool IsWindows1252(QChar c);
bool IsWindows1252(const QString& text);

} // namespace Dravento
