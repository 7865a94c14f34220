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

// Told the bytes the file holds once a replacement put them there, even when a later step of it
// fails (the folder's sync after the rename, a failed write over the old bytes that puts them
// back): whoever keeps a fingerprint of the file keeps the right one.
using Landed = std::function<void(QByteArrayView)>;

// Replaces the regular file at `path`, or creates it, with `bytes`: they go to a temporary file
// beside it (the file's owner, group and mode where the process may set them), which is synced
// and renamed over the target, then the folder is synced. A link to a regular file is followed
// and kept. Only where the folder refuses new files to this process (EACCES, EPERM) and the file
// itself may be written is the file written over in place instead (InPlaceRewrite.h). Temporary
// files that earlier saves left behind (killed in the middle) are removed after a success.
// Throws WriteError naming the full path of `path` on any failure; anything else than a regular
// file at `path` is a failure and stays as it was.
void ReplaceRegularFile(const QString& path, QByteArrayView bytes, const Landed& landed = {});
