#pragma once
// A strict reader of CSV files as French spreadsheets take them, written apart from the program's
// writer so that each checks the other: UTF-8 after a byte-order mark, ';' between fields, every
// record ended by CR LF, a field in double quotes holding anything (a doubled quote for a quote).
// Anything else (no mark, invalid UTF-8, a bare CR or LF outside quotes, a stray quote, a last
// record without its line end) makes the file unreadable.

#include <QByteArray>
#include <QString>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>

#include <optional>
#include <vector>

inline std::optional<std::vector<QStringList>> ReadSemicolonCsv(const QByteArray& bytes)
{
    if (!bytes.startsWith("\xef\xbb\xbf"))
        return std::nullopt;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes.sliced(3));
    if (utf8.hasError())
        return std::nullopt;

    std::vector<QStringList> records;
    QStringList record;
    QString field;
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool fieldStarted = false;
    while (i < n) {
        const QChar c = text[i];
        if (!fieldStarted && c == QLatin1Char('"')) {
            // A quoted field runs to the quote that is not doubled.
            ++i;
            for (;;) {
                if (i >= n)
                    return std::nullopt;
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            fieldStarted = true;
            if (i < n && text[i] != QLatin1Char(';') && text[i] != QLatin1Char('\r'))
                return std::nullopt;
            continue;
        }
        if (c == QLatin1Char(';')) {
            record << field;
            field.clear();
            fieldStarted = false;
            ++i;
        } else if (c == QLatin1Char('\r')) {
            if (i + 1 >= n || text[i + 1] != QLatin1Char('\n'))
                return std::nullopt;
            record << field;
            records.push_back(record);
            record.clear();
            field.clear();
            fieldStarted = false;
            i += 2;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('"')) {
            return std::nullopt;
        } else {
            field += c;
            fieldStarted = true;
            ++i;
        }
    }
    if (fieldStarted || !record.isEmpty())
        return std::nullopt;
    return records;
}
