#pragma once
// Finding and reading the colour-scheme file without letting a hostile file stop the program.

#include <QByteArray>
#include <QString>

#include <optional>

namespace Dravento {

// Largest scheme file read, in bytes. A hundred full schemes take about 160 kB; anything larger
// is not a scheme file and counts as none.
inline constexpr qint64 MaxSchemeFileSize = 256 * 1024;

// The path of the scheme file `name` in `folder` (a bare name) or as given (a full path): the
// exact name when it exists, else the first entry of its folder, in name order, whose name
// matches without regard to case, else the exact name.
QString FindSchemeFile(const QString& folder, const QString& name);

// The bytes of the scheme file at `path`, or nothing when it is missing, unreadable, not a
// regular file or larger than MaxSchemeFileSize. The file is opened without blocking, so a
// FIFO never waits for a writer, and its type is checked on the open file itself.
std::optional<QByteArray> ReadSchemeFile(const QString& path);

} // namespace Dravento
