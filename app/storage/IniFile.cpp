#include "IniFile.h"

#include "Errors.h"
#include "FileEncoding.h"
#include "IniBytes.h"
#include "RegularFileIo.h"
#include "Windows1252.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <optional>

using Dravento::FromWindows1252;
using Dravento::IsWindows1252;
using Dravento::ToWindows1252;

namespace {

// A name as the file holds it, or nullopt when the code page cannot hold it (no name in the
// file can then match it).
std::optional<QByteArray> FileName(const QString& name)
{
    if (!IsWindows1252(name))
        return std::nullopt;
    return ToWindows1252(name);
}

// The line that holds `key` among the lines after the section's header, or nullopt.
std::optional<IniLine> FindKey(QByteArrayView lines, QByteArrayView key)
{
    const qsizetype bodyBegin = LineEnd(lines, 0);
    const QByteArrayView body = lines.sliced(bodyBegin);
    std::optional<IniLine> found;
    ForEachLineHolding(body, '=', [&](const IniLine& line) {
        if (!SameIniName(TrimIniBlanks(body.sliced(line.begin, line.mark - line.begin)), key))
            return true;
        found = IniLine{bodyBegin + line.begin, bodyBegin + line.contentEnd, bodyBegin + line.end,
                        bodyBegin + line.mark};
        return false;
    });
    return found;
}

// Where a new key goes: after the section's last line that is not blank, so that blank lines
// before the next section stay there.
qsizetype NewKeyPosition(QByteArrayView lines)
{
    qsizetype lastByte = lines.size();
    while (lastByte > 0 && IsIniBlank(lines[lastByte - 1]))
        --lastByte;
    return LineEnd(lines, lastByte - 1);
}

// The section name in a header line from its '[' on: up to the first ']' or the line's end,
// without blanks around it.
QByteArrayView HeaderName(QByteArrayView fromBracket)
{
    const QByteArrayView trimmed = TrimIniBlanks(fromBracket);
    const void* close = std::memchr(trimmed.data() + 1, ']', std::size_t(trimmed.size() - 1));
    const qsizetype end = close ? static_cast<const char*>(close) - trimmed.data() : trimmed.size();
    return TrimIniBlanks(trimmed.sliced(1, end - 1));
}

QString DisplayPath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace

QString IniFile::AsWritten(QString text)
{
    // A line break would split a value over two lines, and the file's reader would take
    // what follows for a key or a section of its own.
    return text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

IniFile IniFile::Load(const QString& path)
{
    std::optional<QByteArray> bytes = ReadRegularFile(path);
    if (!bytes)
        return {};
    if (IsUtf16Text(*bytes))
        throw ReadError(DisplayPath(path), QStringLiteral("il est codé en UTF-16, et non en Windows-1252"));
    Windows1252Text text = AsWindows1252(std::move(*bytes));
    IniFile ini = FromBytes(WithLineFeeds(std::move(text.bytes)));
    ini.unheld_ = std::move(text.unheld);
    return ini;
}

IniFile IniFile::FromBytes(QByteArray bytes)
{
    IniFile ini;
    const qsizetype start = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
    ini.source_ = std::move(bytes);
    ini.IndexSections(start);
    return ini;
}

void IniFile::IndexSections(qsizetype from)
{
    const QByteArrayView text = QByteArrayView(source_).sliced(from);
    preambleBegin_ = from;
    preambleEnd_ = source_.size();
    ForEachLineHolding(text, '[', [&](const IniLine& line) {
        // A header is a line whose first character that is not blank is '['.
        if (!IsBlankLine(text.sliced(line.begin, line.mark - line.begin)))
            return true;
        const QByteArrayView name = HeaderName(text.sliced(line.mark, line.contentEnd - line.mark));
        const qsizetype begin = from + line.begin;
        (sections_.empty() ? preambleEnd_ : sections_.back().end) = begin;
        Section section;
        section.begin = begin;
        section.end = source_.size();
        section.nameBegin = name.data() - (text.data() + line.begin);
        section.nameSize = name.size();
        section.fromSource = true;
        AddSection(section);
        return true;
    });
}

QByteArrayView IniFile::LinesOf(const Section& section) const
{
    if (section.own >= 0)
        return owned_[std::size_t(section.own)];
    return QByteArrayView(source_).sliced(section.begin, section.end - section.begin);
}

QByteArrayView IniFile::NameOf(const Section& section) const
{
    return LinesOf(section).sliced(section.nameBegin, section.nameSize);
}

void IniFile::SetLines(Section& section, QByteArray lines)
{
    if (section.own < 0) {
        section.own = int(owned_.size());
        owned_.emplace_back();
    }
    owned_[std::size_t(section.own)] = std::move(lines);
}

void IniFile::AddSection(const Section& section)
{
    const QByteArrayView name = NameOf(section);
    const size_t hash = HashIniName(name);
    const int group = FindGroup(name, hash);
    const int index = int(sections_.size());
    sections_.push_back(section);
    if (group < 0) {
        groups_.push_back({index, index, index});
        groupsByHash_.insert(hash, int(groups_.size()) - 1);
    } else if (groups_[std::size_t(group)].first < 0) {
        groups_[std::size_t(group)].first = groups_[std::size_t(group)].last = index;
    } else {
        sections_[std::size_t(groups_[std::size_t(group)].last)].nextSameName = index;
        groups_[std::size_t(group)].last = index;
    }
}

int IniFile::FindGroup(QByteArrayView name, size_t hash) const
{
    for (auto it = groupsByHash_.constFind(hash); it != groupsByHash_.cend() && it.key() == hash; ++it) {
        if (SameIniName(NameOf(sections_[std::size_t(groups_[std::size_t(*it)].nameSection)]), name))
            return *it;
    }
    return -1;
}

int IniFile::FindSection(const QString& section) const
{
    const std::optional<QByteArray> name = FileName(section);
    const int group = name ? FindGroup(*name, HashIniName(*name)) : -1;
    return group < 0 ? -1 : groups_[std::size_t(group)].first;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const
{
    const int index = FindSection(section);
    const std::optional<QByteArray> name = FileName(key);
    if (index < 0 || !name)
        return fallback;
    const QByteArrayView lines = LinesOf(sections_[std::size_t(index)]);
    const std::optional<IniLine> line = FindKey(lines, *name);
    if (!line)
        return fallback;
    return FromWindows1252(lines.sliced(line->mark + 1, line->contentEnd - line->mark - 1).toByteArray());
}

void IniFile::EraseSection(const QString& section)
{
    const std::optional<QByteArray> name = FileName(section);
    const int group = name ? FindGroup(*name, HashIniName(*name)) : -1;
    if (group < 0)
        return;
    NameGroup& sections = groups_[std::size_t(group)];
    for (int index = sections.first; index >= 0; index = sections_[std::size_t(index)].nextSameName)
        sections_[std::size_t(index)].erased = true;
    sections.first = sections.last = -1;
}

std::optional<QByteArrayView> IniFile::SourceValue(const QString& section, QByteArrayView key) const
{
    const std::optional<QByteArray> name = FileName(section);
    const int group = name ? FindGroup(*name, HashIniName(*name)) : -1;
    if (group < 0)
        return std::nullopt;
    // The first section of a name is the first in the file, erased or not.
    const Section& first = sections_[std::size_t(groups_[std::size_t(group)].nameSection)];
    if (!first.fromSource)
        return std::nullopt;
    const QByteArrayView lines = QByteArrayView(source_).sliced(first.begin, first.end - first.begin);
    const std::optional<IniLine> line = FindKey(lines, key);
    if (!line)
        return std::nullopt;
    return lines.sliced(line->mark + 1, line->contentEnd - line->mark - 1);
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString sectionName = AsWritten(section);
    const QByteArray keyName = ToWindows1252(AsWritten(key));
    QByteArray valueBytes = ToWindows1252(AsWritten(value));
    // A carriage return that the file held in this value stays: the value, written back as it
    // was read, keeps its bytes even where the save erased its section first.
    if (value.contains(QLatin1Char('\r'))) {
        const std::optional<QByteArrayView> read = SourceValue(sectionName, keyName);
        if (read && FromWindows1252(read->toByteArray()) == value)
            valueBytes = read->toByteArray();
    }
    const QByteArray entry = keyName + '=' + valueBytes + "\r\n";
    const int index = FindSection(sectionName);
    if (index < 0) {
        Section added;
        SetLines(added, '[' + ToWindows1252(sectionName) + "]\r\n" + entry);
        // The name as a later load reads it from this header.
        const QByteArrayView lines = LinesOf(added);
        const QByteArrayView name = HeaderName(lines);
        added.nameBegin = name.data() - lines.data();
        added.nameSize = name.size();
        AddSection(added);
        return;
    }
    Section& target = sections_[std::size_t(index)];
    const QByteArrayView lines = LinesOf(target);
    // The section's new lines, built in one buffer: a large section is copied once.
    QByteArray changed;
    changed.reserve(lines.size() + entry.size() + 1);
    const std::optional<IniLine> line = IsWindows1252(key) ? FindKey(lines, keyName) : std::nullopt;
    if (line) {
        changed.append(lines.first(line->begin)).append(entry).append(lines.sliced(line->end));
    } else {
        const qsizetype at = NewKeyPosition(lines);
        changed.append(lines.first(at));
        if (at == lines.size() && !lines.endsWith('\n'))
            changed.append('\n');
        changed.append(entry).append(lines.sliced(at));
    }
    SetLines(target, std::move(changed));
}

template <class Writer>
void IniFile::WriteLines(Writer& writer) const
{
    writer.AppendLines(QByteArrayView(source_).sliced(preambleBegin_, preambleEnd_ - preambleBegin_));
    for (const Section& section : sections_) {
        if (!section.erased)
            writer.AppendLines(LinesOf(section));
    }
}

QByteArray IniFile::ToBytes() const
{
    CrLfWriter writer;
    WriteLines(writer);
    return std::move(writer.Bytes());
}

void IniFile::Save(const QString& path) const
{
    if (!unheld_.isEmpty())
        throw WriteError(DisplayPath(path),
                         QStringLiteral("il est écrit en UTF-8 et contient « %1 », un caractère que "
                                        "Windows-1252 ne peut pas coder")
                             .arg(unheld_));
    ReplaceRegularFile(path, [this](const ByteSink& sink) {
        CrLfWriter writer(sink);
        WriteLines(writer);
        writer.Finish();
    });
}
