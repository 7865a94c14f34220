#pragma once
// The end of a journal as a crash may leave it: its last line, and whether that line still reads
// as one. An append that a crash cut leaves a part of a line, or NUL bytes where the system had
// made room for bytes that never reached the disk.

#include <QByteArray>

#include <optional>
#include <sys/types.h>

// The last line of the open file of `size` bytes: where it begins and its bytes up to the end of
// the file (its line end included when it has one). A line break inside a quoted field does not
// end a line: where the last physical line leaves a quote open, the lines before it that close it
// belong to it (within a bound, past which the physical line is taken alone). nullopt, with errno
// set, when the file cannot be read.
struct LastLine {
    off_t begin = 0;
    QByteArray bytes;
};
std::optional<LastLine> ReadLastLine(int fd, off_t size);

// Whether a journal line (without its line end; the file's first line may start with the
// byte-order mark) reads as a line: no NUL byte, no quote left open, at least the journal's five
// fields.
bool ReadsAsJournalLine(QByteArrayView line);
