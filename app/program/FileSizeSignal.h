#pragma once
// The file-size limit's signal, ignored once at start-up before anything is written.

// A write beyond the file-size limit must fail (and be reported as a failed save) instead of
// killing the program with SIGXFSZ, which would lose what was typed since the last save.
void IgnoreFileSizeSignal();
