#pragma once
// The INI file's rules at the level of its Windows-1252 bytes, so that names are compared
// and lines found without decoding or copying the file: blanks, case-insensitive names,
// the search for the lines that hold a given character, and the output in CR LF lines.

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

// A blank of the INI format: the bytes whose character is a space to Qt (tab to CR, space, no-break space).
bool IsIniBlank(char byte);
QByteArrayView TrimIniBlanks(QByteArrayView bytes);
bool IsBlankLine(QByteArrayView bytes);

// Names match without regard to case, as the decoded texts would under Qt's case folding.
bool SameIniName(QByteArrayView a, QByteArrayView b);
size_t HashIniName(QByteArrayView name);

// One line of an INI file: its bytes without the line feed and one carriage return before it.
struct IniLine {
    qsizetype begin = 0;
    qsizetype contentEnd = 0; // without "\n" and one "\r" before it
    qsizetype end = 0;        // after the "\n", or the end of the bytes
    qsizetype mark = 0;       // the first occurrence of the searched character
};

// Calls `visit` for each line of `bytes` that holds `mark`, in order, until it returns false.
// Costs one pass over the bytes however the lines are made, so that a long line or many
// short ones cost no more than their size.
void ForEachLineHolding(QByteArrayView bytes, char mark, const std::function<bool(const IniLine&)>& visit);

// The end of the line that starts at `begin` (after its "\n").
qsizetype LineEnd(QByteArrayView bytes, qsizetype begin);

// Collects lines in the file's form: each line ends in CR LF, a line that ended in a bare LF
// or in nothing gains the CR (and LF). Bytes pass to `flush` in pieces as they are ready
// (long unchanged runs without a copy); without one, everything stays in Bytes().
class CrLfWriter {
public:
    using Flush = std::function<void(QByteArrayView)>;
    explicit CrLfWriter(Flush flush = {});

    // Appends whole lines; the last one may lack its line feed.
    void AppendLines(QByteArrayView lines);
    // Hands what is left to `flush`.
    void Finish();
    QByteArray& Bytes() { return buffer_; }

private:
    void Append(QByteArrayView bytes);
    // Appends bytes with a CR before each bare LF.
    void AppendConverted(QByteArrayView bytes, bool crBefore);
    void FlushIfFull();

    Flush flush_;
    QByteArray buffer_;
};
