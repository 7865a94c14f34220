#pragma once
// Writing a file over its old bytes, for a folder that takes no temporary file beside it. The
// new size is reserved on the disk before any old byte is touched, so that a full disk or a
// size limit fails the save with the file as it was; a write that fails after that puts the
// old bytes back.

#include "Errors.h"
#include "RegularFileIo.h"

#include <QByteArray>
#include <QByteArrayView>

// Writes `bytes` over the regular file `target` (a resolved path): reserves their size, writes
// them from the start, cuts the rest off and syncs. On failure the old bytes are put back, and
// `landed` hears what the file holds afterwards; throws `failure`.
void RewriteInPlace(const QByteArray& target, QByteArrayView bytes, const Landed& landed, const WriteError& failure);
