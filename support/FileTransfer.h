#pragma once
// Whole transfers between memory and a descriptor: a call that a signal interrupts is made
// again, and a transfer that moves fewer bytes than asked goes on from where it stopped.

#include <QByteArrayView>

#include <sys/types.h>

// Writes all of `bytes` at the descriptor's position (its end under O_APPEND). False, with errno
// set, when it cannot; a write that moves nothing counts as a full disk (ENOSPC).
bool WriteFully(int fd, QByteArrayView bytes);
// The same at `offset`, the descriptor's position left alone.
bool WriteFullyAt(int fd, QByteArrayView bytes, off_t offset);

// Reads into `data` until `size` bytes are in or the end of the file comes. The count read, or
// -1 with errno set.
qsizetype ReadFully(int fd, char* data, qsizetype size);
// The same from `offset`.
qsizetype ReadFullyAt(int fd, char* data, qsizetype size, off_t offset);
