#pragma once
// New files beside the patient file (the journal, kept copies, a torn journal line) and the
// temporary file of a save belong to whoever owns the patient file and are never more open
// than it: a run as another user (root) must not take the patient's data away from the patient
// or show it to every user of the machine.

#include <QByteArray>
#include <QByteArrayView>

#include <sys/stat.h>

// Gives `fd` the owner and group of `model` as far as the process may and the file system can:
// a file system without owners (ENOSYS, EOPNOTSUPP, EINVAL) or a process without the right
// (EPERM; it then keeps the group where it is a member of it) is no failure. False, with errno
// set, on a failure of any other kind.
bool TakeOwnerOf(int fd, const struct stat& model);

// Creates the file `name`, which must not exist yet (never through a link), open with `flags`
// (O_WRONLY or O_RDWR, and more), with the owner and group of the file at `model` and no
// permission that this file lacks; with the usual permissions when nothing is at `model`.
// Returns the descriptor, or -1 with errno set (the file is then removed again).
int CreateSiblingFile(const QByteArray& name, const QByteArray& model, int flags);

// Writes `bytes` into the new file `name` made as above, synced with its folder. Returns 0, or
// the error number of the failure, after which no file is left at `name`.
int WriteSiblingFile(const QByteArray& name, const QByteArray& model, QByteArrayView bytes);
