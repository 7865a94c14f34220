#pragma once
// A property check for the fuzz targets: a broken property stops the run with both sides
// printed, so that libFuzzer keeps the input as a crash and the message says what broke.

#include <QDebug>
#include <QString>

#include <cstdio>
#include <cstdlib>

// Stops the run, printing what broke, the expected and the actual text.
[[noreturn]] inline void FuzzFail(const QString& what, const QString& expected = {}, const QString& actual = {})
{
    std::fprintf(stderr, "property broken: %s\n  expected: %s\n  actual:   %s\n", qPrintable(what),
                 qPrintable(expected), qPrintable(actual));
    std::abort();
}

// Stops the run when `holds` is false. The texts are built by the caller in any case: use it
// where they cost nothing, and `if (...) FuzzFail(...)` where building them would slow every run.
inline void FuzzCheck(bool holds, const char* what, const QString& expected = {}, const QString& actual = {})
{
    if (!holds)
        FuzzFail(QString::fromUtf8(what), expected, actual);
}
