#pragma once
// A seam over a few system calls for the test program that links FileCallSpy.cpp: it counts the
// opens of one path, and can make fchown fail as a file system without owners makes it fail.
// Every call still reaches the C library's own function otherwise.

#include <QByteArray>

namespace FileCallSpy {

// Starts counting the opens of `path` (as the program passes it) from zero.
void CountOpensOf(const QByteArray& path);
int Opens();

// From now on, fchown fails with `error` (0: works again).
void FailFchownWith(int error);

} // namespace FileCallSpy
