#pragma once
// A property check for the fuzz targets: a broken property stops the run with both sides
// printed, so that libFuzzer keeps the input as a crash and the message says what broke.

#include <QDebug>
#include <QString>

#include <cstdio>
#include <cstdlib>

// Stops the run when `holds` is false, printing `what`, the expected and the actual text.
inline void FuzzCheck(bool holds, const char* what, const QString& expected = {}, const QString& actual = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n  expected: %s\n  actual:   %s\n", what,
                 qPrintable(expected), qPrintable(actual));
    std::abort();
}
