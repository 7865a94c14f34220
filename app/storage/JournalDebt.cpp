/*
 * Keeps a JournalDebt in the "Journal" section of an IniFile as three keys: device and inode
 * joined by ':', the byte offset, and the line percent-escaped so that it stays one Windows-1252
 * line. WriteJournalDebt drops the line's CR LF and ReadJournalDebt puts it back.
 */
#include "JournalDebt.h"

#include "IniFile.h"
#include "Windows1252.h"

using Dravento::IsWindows1252;

namespace {

const QString kSection = QStringLiteral("Journal");
const QString kFile = QStringLiteral("Fichier");
const QString kPosition = QStringLiteral("Position");
const QString kLine = QStringLiteral("Ligne");

QString Escaped(const QByteArray& utf8)
{
    const QString text = QString::fromUtf8(utf8);
    QString escaped;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('%') && c != QLatin1Char('\r') && c != QLatin1Char('\n') && IsWindows1252(QString(c))) {
            escaped += c;
            continue;
        }
        // A surrogate pair is escaped as one character, since neither half alone has UTF-8 bytes;
        // '%' becomes %25 and a line feed %0A.
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        escaped += QString::fromLatin1(text.mid(i, length).toUtf8().toPercentEncoding());
        i += length - 1;
    }
    return escaped;
}

} // namespace

void WriteJournalDebt(IniFile& ini, const JournalDebt& debt)
{
    QByteArray line = debt.line;
    if (line.endsWith("\r\n"))
        line.chop(2);
    ini.WriteString(kSection, kFile,
                    QStringLiteral("%1:%2").arg(debt.place.device).arg(debt.place.inode));
    ini.WriteString(kSection, kPosition, QString::number(debt.place.offset));
    ini.WriteString(kSection, kLine, Escaped(line));
}

std::optional<JournalDebt> ReadJournalDebt(const IniFile& ini)
{
    const QStringList file = ini.ReadString(kSection, kFile).split(QLatin1Char(':'));
    const QString line = ini.ReadString(kSection, kLine);
    bool deviceRead = false;
    bool inodeRead = false;
    bool positionRead = false;
    JournalDebt debt;
    if (file.size() == 2) {
        debt.place.device = file[0].toULongLong(&deviceRead);
        debt.place.inode = file[1].toULongLong(&inodeRead);
    }
    debt.place.offset = ini.ReadString(kSection, kPosition).toLongLong(&positionRead);
    // A missing key reads as an empty string, so a file without the section gives nullopt here.
    if (!deviceRead || !inodeRead || !positionRead || debt.place.offset < 0 || line.isEmpty())
        return std::nullopt;
    // Decoding turns each %XX back into its UTF-8 byte; the other characters become their UTF-8
    // bytes.
    debt.line = QByteArray::fromPercentEncoding(line.toUtf8()) + "\r\n";
    return debt;
}
