#pragma once
// Reading and replacing a regular file without harm to anything else that may stand at its
// path: a missing file is told apart from one that cannot be read, a FIFO or a device is
// neither opened for writing nor replaced, and a replacement is atomic and durable.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

// The whole content of the file at `path`, or nullopt when nothing is there. Anything that
// exists but is not a readable regular file (a link to one is followed) throws ReadError.
std::optional<QByteArray> ReadRegularFile(const QString& path);

// Takes bytes in order; throws when they cannot be written.
using ByteSink = std::function<void(QByteArrayView)>;

// Replaces the regular file at `path`, or creates it, with what `produce` hands to the sink:
// the bytes go to a temporary file beside it, which is synced and renamed over the target,
// then the folder is synced. A link to a regular file is followed and kept, and so are the
// file's owner and group where the process may set them. When the folder takes no temporary
// file but the file itself may be written, the file is written over in place instead. Temporary files
// that earlier saves left behind (killed in the middle) are removed after a success.
// Throws WriteError naming the full path of `path` on any failure; anything else than a
// regular file at `path` is a failure and stays as it was.
void ReplaceRegularFile(const QString& path, const std::function<void(const ByteSink&)>& produce);
