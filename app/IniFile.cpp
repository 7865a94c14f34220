#include "IniFile.h"

#include "Errors.h"
#include "Windows1252.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace {

// The section name of a header line ("[name]", spaces around allowed).
std::optional<QString> SectionNameOf(const QString& line)
{
    const QStringView trimmed = QStringView(line).trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed().toString();
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile IniFile::Load(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return FromBytes(file.readAll());
}

IniFile IniFile::FromBytes(const QByteArray& bytes)
{
    IniFile ini;
    if (bytes.isEmpty())
        return ini;
    ini.lines_ = FromWindows1252(bytes).split(QLatin1Char('\n'));
    for (QString& line : ini.lines_) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    if (ini.lines_.back().isEmpty())
        ini.lines_.removeLast();
    return ini;
}

qsizetype IniFile::FindSection(const QString& section) const
{
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const auto name = SectionNameOf(lines_[i]);
        if (name && SameName(*name, section))
            return i;
    }
    return -1;
}

qsizetype IniFile::SectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < lines_.size() && !SectionNameOf(lines_[i]))
        ++i;
    return i;
}

qsizetype IniFile::FindKey(qsizetype header, const QString& key) const
{
    const qsizetype end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const qsizetype eq = lines_[i].indexOf(QLatin1Char('='));
        if (eq >= 0 && SameName(QStringView(lines_[i]).left(eq).trimmed().toString(), key))
            return i;
    }
    return -1;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const
{
    const qsizetype header = FindSection(section);
    if (header < 0)
        return fallback;
    const qsizetype line = FindKey(header, key);
    if (line < 0)
        return fallback;
    return lines_[line].mid(lines_[line].indexOf(QLatin1Char('=')) + 1);
}

void IniFile::EraseSection(const QString& section)
{
    for (qsizetype header = FindSection(section); header >= 0; header = FindSection(section))
        lines_.remove(header, SectionEnd(header) - header);
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString entry = key + QLatin1Char('=') + value;
    const qsizetype header = FindSection(section);
    if (header < 0) {
        lines_.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines_.append(entry);
        return;
    }
    const qsizetype line = FindKey(header, key);
    if (line >= 0) {
        lines_[line] = entry;
        return;
    }
    // After the section's last key, so that blank lines before the next section stay there.
    qsizetype insertAt = SectionEnd(header);
    while (insertAt > header + 1 && lines_[insertAt - 1].trimmed().isEmpty())
        --insertAt;
    lines_.insert(insertAt, entry);
}

QByteArray IniFile::ToBytes() const
{
    QByteArray bytes;
    for (const QString& line : lines_) {
        bytes += ToWindows1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

void IniFile::Save(const QString& path) const
{
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    QSaveFile file(fullPath);
    // Rewriting in place would be needed only where the folder forbids new files;
    // refusing it keeps the promise that a save never leaves half a file.
    file.setDirectWriteFallback(false);
    const QByteArray bytes = ToBytes();
    // flush() before commit(): Qt 6.4's commit() does not notice a failed write of the
    // buffered bytes (a full disk, a file-size limit) and would put the half-written file
    // in place of the old one.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()
        || !file.commit())
        throw WriteError(QDir::toNativeSeparators(fullPath));
}
