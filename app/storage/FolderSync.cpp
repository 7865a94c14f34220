/*
 * Opens a folder read-only and fsyncs it, keeping the descriptor open and recording errno only for
 * failures other than missing permission or unsyncable folders.
 */
#include "FolderSync.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

SyncedFolder SyncFolder(const QByteArray& folder)
{
    SyncedFolder synced{FileDescriptor(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), 0};
    if (synced.folder.get() < 0) {
        if (errno != EACCES && errno != EPERM)
            synced.error = errno;
        return synced;
    }
    if (::fsync(synced.folder.get()) != 0 && errno != EINVAL)
        synced.error = errno;
    return synced;
}
