#pragma once
// The sync of a folder after a name in it was made or replaced, so that the name reaches the
// disk with the file's bytes.

#include "FileDescriptor.h"

#include <QByteArray>

// The folder as a sync left it: open when it could be opened (for more work in it), and the
// error number of a failure, 0 when none.
struct SyncedFolder {
    FileDescriptor folder;
    int error = 0;
};

// Opens `folder` and syncs it. A folder that this process may write but not open (EACCES, EPERM:
// no permission to read it) cannot be synced and is no failure; nor is a file system that does
// not sync folders (EINVAL). Any other failure, of the open or of the sync (EIO...), is one.
SyncedFolder SyncFolder(const QByteArray& folder);
