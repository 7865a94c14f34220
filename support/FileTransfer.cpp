/*
 * Repeats the POSIX read, write, pread and pwrite calls until a whole buffer has moved. All four
 * go through one loop, which makes an interrupted call again and resumes a partial transfer from
 * where it stopped. The write functions turn a short count into a failure, while the read
 * functions return the count as it is, so a short read marks the end of the file.
 */
#include "FileTransfer.h"

#include <cerrno>
#include <unistd.h>

namespace {

// Moves `size` bytes in pieces through `step(done)`, `done` being the count moved so far; a step
// returns what its one call moved, 0 at the end, or -1 with errno set.
template <class Step>
qsizetype Loop(qsizetype size, Step step)
{
    qsizetype done = 0;
    while (done < size) {
        const ssize_t n = step(done);
        // Interrupted before anything moved: the call is made again with the same `done`, so no
        // bytes are skipped.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        // Zero is the end of the file for a read; for a write it also ends the loop, leaving
        // `done` below `size` for Written to judge.
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

// Example: 10 bytes asked, 4 moved, then 0: Loop returns 4 and errno becomes ENOSPC. A -1 keeps
// the errno of the call that failed.
bool Written(qsizetype moved, qsizetype size)
{
    if (moved == size)
        return true;
    if (moved >= 0)
        errno = ENOSPC;
    return false;
}

} // namespace

bool WriteFully(int fd, QByteArrayView bytes)
{
    return Written(Loop(bytes.size(),
                        [&](qsizetype done) {
                            return ::write(fd, bytes.data() + done, std::size_t(bytes.size() - done));
                        }),
                   bytes.size());
}

// The offset is advanced by `done` on each call, because pwrite leaves the descriptor's position
// where it was.
bool WriteFullyAt(int fd, QByteArrayView bytes, off_t offset)
{
    return Written(Loop(bytes.size(),
                        [&](qsizetype done) {
                            return ::pwrite(fd, bytes.data() + done, std::size_t(bytes.size() - done),
                                            offset + off_t(done));
                        }),
                   bytes.size());
}

qsizetype ReadFully(int fd, char* data, qsizetype size)
{
    return Loop(size, [&](qsizetype done) { return ::read(fd, data + done, std::size_t(size - done)); });
}

// As in WriteFullyAt, each pread starts at `offset + done`.
qsizetype ReadFullyAt(int fd, char* data, qsizetype size, off_t offset)
{
    return Loop(size,
                [&](qsizetype done) { return ::pread(fd, data + done, std::size_t(size - done), offset + off_t(done)); });
}
