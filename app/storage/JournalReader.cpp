#include "JournalReader.h"

#include "FileDescriptor.h"
#include "Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kFields = 5; // date, name, weight, difference, percentage
constexpr std::string_view kUtf8Mark("\xef\xbb\xbf");

QString Problem(const QString& path, const QString& what)
{
    return QStringLiteral("Le journal des pesées %1 %2.").arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), what);
}

QString CannotRead(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("ne peut pas être lu (lecture non autorisée)");
    case EIO:
        return QStringLiteral("ne peut pas être lu (erreur d'entrée-sortie)");
    case ELOOP:
        return QStringLiteral("ne peut pas être lu (liens symboliques en boucle)");
    default:
        return QStringLiteral("ne peut pas être lu (erreur système : %1)").arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString NotAFile(mode_t mode)
{
    return S_ISDIR(mode) ? QStringLiteral("ne peut pas être lu (c'est un dossier)")
                         : QStringLiteral("ne peut pas être lu (ce n'est pas un fichier ordinaire)");
}

// One field of a line, its quotes taken off; a quote inside is still doubled.
struct Field {
    std::string_view text;
    bool spoiled = false; // text after its closing quote
};

// The field reads `wanted` once its doubled quotes are single.
bool Reads(const Field& field, std::string_view wanted)
{
    const std::string_view text = field.text;
    if (text.find('"') == std::string_view::npos)
        return text == wanted;
    std::size_t w = 0;
    for (std::size_t i = 0; i < text.size(); ++i, ++w) {
        if (w == wanted.size() || text[i] != wanted[w])
            return false;
        if (text[i] == '"')
            ++i; // its double
    }
    return w == wanted.size();
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Reads 1 to `most` digits at the start of `text` into `value`, consuming them.
bool Digits(std::string_view& text, int least, int most, int& value)
{
    int count = 0;
    value = 0;
    while (count < most && count < int(text.size()) && text[std::size_t(count)] >= '0' && text[std::size_t(count)] <= '9')
        value = value * 10 + (text[std::size_t(count++)] - '0');
    text.remove_prefix(std::size_t(count));
    return count >= least;
}

bool Take(std::string_view& text, char c)
{
    if (text.empty() || text.front() != c)
        return false;
    text.remove_prefix(1);
    return true;
}

// jj/mm/aaaa, jj/mm/aa (20aa) or aaaa-mm-jj, one-digit days and months too.
QDate ParseDate(std::string_view text)
{
    text = Trimmed(text);
    int day = 0, month = 0, year = 0;
    std::string_view rest = text;
    if (rest.size() >= 5 && rest[4] == '-') {
        if (!Digits(rest, 4, 4, year) || !Take(rest, '-') || !Digits(rest, 1, 2, month) || !Take(rest, '-')
            || !Digits(rest, 1, 2, day) || !rest.empty())
            return {};
    } else {
        if (!Digits(rest, 1, 2, day) || !Take(rest, '/') || !Digits(rest, 1, 2, month) || !Take(rest, '/'))
            return {};
        const std::size_t yearDigits = rest.size();
        if ((yearDigits != 2 && yearDigits != 4) || !Digits(rest, 2, 4, year) || !rest.empty())
            return {};
        if (yearDigits == 2)
            year += 2000;
    }
    return QDate(year, month, day); // invalid for an impossible day
}

// A decimal number with a comma or a point, an optional sign and exponent; false for anything
// else, an infinity or NaN included.
bool ParseNumber(std::string_view text, double& value)
{
    text = Trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Most numbers are a few digits and a fraction: their digits as a whole number, divided by a
    // power of ten, both exact doubles, give the correctly rounded value at once.
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::uint64_t digits = 0;
    int count = 0, decimals = 0;
    bool separator = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + std::uint64_t(c - '0');
            ++count;
            decimals += separator;
        } else if ((c == ',' || c == '.') && !separator) {
            separator = true;
        } else {
            break;
        }
    }
    if (count == 0)
        return false;
    if (i == text.size() && count <= 15) {
        value = double(digits) / kPowers[decimals];
        value = negative ? -value : value;
        return true;
    }
    // Exponents and long digit runs: the standard library's exact reading.
    char buffer[64];
    if (text.size() >= sizeof buffer)
        return false;
    std::size_t length = 0;
    for (const char c : text)
        buffer[length++] = c == ',' ? '.' : c;
    const auto [end, error] = std::from_chars(buffer, buffer + length, value);
    if (error != std::errc() || end != buffer + length)
        return false;
    value = negative ? -value : value;
    return true;
}

// Splits the text from `at` into the fields of one line, up to its line end (which may lie
// further when a quoted field holds line breaks); moves `at` past it and counts the line breaks.
void SplitLine(std::string_view bytes, std::size_t& at, char separator, std::vector<Field>& fields, qsizetype& breaks)
{
    fields.clear();
    for (;;) {
        Field field;
        if (at < bytes.size() && bytes[at] == '"') {
            const std::size_t begin = ++at;
            while (at < bytes.size()) {
                const char c = bytes[at];
                if (c == '"') {
                    if (at + 1 < bytes.size() && bytes[at + 1] == '"') {
                        at += 2;
                        continue;
                    }
                    break;
                }
                breaks += c == '\n';
                ++at;
            }
            field.text = bytes.substr(begin, at - begin);
            if (at < bytes.size())
                ++at; // the closing quote
            // Anything between the closing quote and the separator spoils the field.
            const std::size_t tail = at;
            while (at < bytes.size() && bytes[at] != separator && bytes[at] != '\n' && bytes[at] != '\r')
                ++at;
            field.spoiled = at != tail;
        } else {
            const std::size_t begin = at;
            while (at < bytes.size() && bytes[at] != separator && bytes[at] != '\n' && bytes[at] != '\r')
                ++at;
            field.text = bytes.substr(begin, at - begin);
        }
        fields.push_back(field);
        if (at < bytes.size() && bytes[at] == separator) {
            ++at;
            continue;
        }
        // The line end: CR LF, LF or a lone CR.
        if (at < bytes.size() && bytes[at] == '\r')
            ++at;
        if (at < bytes.size() && bytes[at] == '\n')
            ++at;
        ++breaks;
        return;
    }
}

bool AllEmpty(const std::vector<Field>& fields)
{
    return std::all_of(fields.begin(), fields.end(), [](const Field& f) { return Trimmed(f.text).empty(); });
}

bool IsValidUtf8(std::string_view bytes)
{
    // Only the bytes above ASCII need looking at; most journals have few.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        int more = 0;
        if ((*p & 0xE0) == 0xC0 && *p >= 0xC2)
            more = 1;
        else if ((*p & 0xF0) == 0xE0)
            more = 2;
        else if ((*p & 0xF8) == 0xF0 && *p <= 0xF4)
            more = 3;
        else
            return false;
        if (end - p <= more)
            return false;
        for (int i = 1; i <= more; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        p += more + 1;
    }
    return true;
}

} // namespace

JournalReading ParseJournal(QByteArrayView view, const QString& name)
{
    JournalReading reading;
    std::string_view bytes(view.data(), std::size_t(view.size()));
    const bool marked = bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark;
    if (marked)
        bytes.remove_prefix(kUtf8Mark.size());
    // The name as the file spells it: UTF-8, or Windows-1252 from a spreadsheet that saved it so.
    const QByteArray wanted = marked || IsValidUtf8(bytes) ? name.toUtf8()
                              : Dravento::IsWindows1252(name) ? Dravento::ToWindows1252(name)
                                                          : QByteArray();
    const std::string_view wantedName(wanted.constData(), std::size_t(wanted.size()));
    const bool nameSpellable = !wanted.isEmpty() || name.isEmpty();

    // The separator is ';' unless the first line has none and has commas instead.
    const std::string_view firstLine = bytes.substr(0, bytes.find('\n'));
    const char separator = firstLine.find(';') == std::string_view::npos && firstLine.find(',') != std::string_view::npos ? ',' : ';';

    std::vector<Field> fields;
    fields.reserve(8);
    // Room for every line, which the journal of one patient fills.
    reading.rows.reserve(std::size_t(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    std::size_t at = 0;
    qsizetype line = 1;
    bool sorted = true;
    while (at < bytes.size()) {
        const qsizetype number = line;
        qsizetype breaks = 0;
        SplitLine(bytes, at, separator, fields, breaks);
        line += breaks;
        if (AllEmpty(fields))
            continue;
        if (number == 1 && Trimmed(fields[0].text) == "Date")
            continue; // the header
        HistoryRow row;
        bool readable = fields.size() >= std::size_t(kFields)
                        && std::none_of(fields.begin(), fields.end(), [](const Field& f) { return f.spoiled; });
        for (std::size_t i = kFields; readable && i < fields.size(); ++i)
            readable = Trimmed(fields[i].text).empty(); // a spreadsheet's empty extra columns
        if (readable) {
            row.date = ParseDate(fields[0].text);
            readable = row.date.isValid() && ParseNumber(fields[2].text, row.weight)
                       && ParseNumber(fields[3].text, row.difference) && ParseNumber(fields[4].text, row.percentage);
        }
        if (!readable) {
            reading.unreadableLines.push_back(number);
            continue;
        }
        if (!nameSpellable || !Reads(fields[1], wantedName))
            continue;
        sorted = sorted && (reading.rows.empty() || reading.rows.back().date <= row.date);
        reading.rows.push_back(row);
    }
    if (!sorted)
        std::stable_sort(reading.rows.begin(), reading.rows.end(),
                         [](const HistoryRow& a, const HistoryRow& b) { return a.date < b.date; });
    return reading;
}

JournalReading ReadJournal(const QString& path, const QString& name)
{
    JournalReading reading;
    const QByteArray file = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    // What stands there is looked at before it is opened, so that no device is ever opened;
    // the open does not block on a FIFO put there meanwhile, and what was opened is checked again.
    struct stat status{};
    if (::stat(file.constData(), &status) != 0) {
        reading.problem = errno == ENOENT ? Problem(path, QStringLiteral("n'existe pas encore : il commence à la première pesée"))
                                          : Problem(path, CannotRead(errno));
        return reading;
    }
    if (!S_ISREG(status.st_mode)) {
        reading.problem = Problem(path, NotAFile(status.st_mode));
        return reading;
    }
    const FileDescriptor fd(::open(file.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        reading.problem = Problem(path, CannotRead(errno));
        return reading;
    }
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        reading.problem = Problem(path, NotAFile(status.st_mode));
        return reading;
    }
    QByteArray bytes;
    bytes.resize(qsizetype(status.st_size) + 1);
    qsizetype size = 0;
    for (;;) {
        if (size == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd.get(), bytes.data() + size, std::size_t(bytes.size() - size));
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            reading.problem = Problem(path, CannotRead(errno));
            return reading;
        }
        size += n;
    }
    bytes.truncate(size);
    const QByteArrayView content = QByteArrayView(bytes).trimmed();
    if (content.isEmpty() || content == QByteArrayView(kUtf8Mark.data(), qsizetype(kUtf8Mark.size()))) {
        reading.problem = Problem(path, QStringLiteral("est vide"));
        return reading;
    }
    return ParseJournal(bytes, name);
}

QString UnreadableLinesText(const std::vector<qsizetype>& lines)
{
    constexpr std::size_t kNamed = 20;
    QStringList numbers;
    for (std::size_t i = 0; i < lines.size() && i < kNamed; ++i)
        numbers << QString::number(lines[i]);
    QString text = QStringLiteral("Lignes illisibles du journal, ignorées : ") + numbers.join(QStringLiteral(", "));
    if (lines.size() > kNamed)
        text += QStringLiteral(" et %1 autres").arg(lines.size() - kNamed);
    return text + QLatin1Char('.');
}
