#pragma once
// What the settings file's reader makes of bytes that other editors wrote: UTF-16 text is told
// apart (with or without its byte-order mark), UTF-8 text becomes the file's Windows-1252, and
// lines that end in a carriage return alone are given their line feeds.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// UTF-16 text: a byte-order mark, or, without one, an even size with a NUL byte at every other
// position (the Latin letters' other half). A stray NUL byte in a value is not enough, nor is any
// file this program wrote, whose own lines hold no NUL byte.
bool IsUtf16Text(QByteArrayView bytes);

// Bytes in Windows-1252, and the first character of the text that Windows-1252 cannot hold
// (empty when there is none; that character is '?' in the bytes).
struct Windows1252Text {
    QByteArray bytes;
    QString unheld;
};

// Bytes that are valid UTF-8 and hold at least one character beyond ASCII are UTF-8 text,
// given back in Windows-1252 (after a UTF-8 byte-order mark, which is dropped); other bytes,
// ASCII text included, are Windows-1252 already and come back as they are.
Windows1252Text AsWindows1252(QByteArray bytes);

// Bytes without any line feed whose lines end in a carriage return get a line feed after each
// carriage return; other bytes come back as they are.
QByteArray WithLineFeeds(QByteArray bytes);
