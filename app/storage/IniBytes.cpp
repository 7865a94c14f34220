#include "IniBytes.h"

#include "Windows1252.h"

#include <array>
#include <cstring>

namespace {

// What each byte is as a character: folded for case-insensitive comparison, and whether it is
// a blank; both taken from the decoded character, so that bytes behave as decoded texts do.
struct ByteClasses {
    std::array<char16_t, 256> folded{};
    std::array<bool, 256> blank{};

    ByteClasses()
    {
        for (int b = 0; b < 256; ++b) {
            const QChar c = Dravento::FromWindows1252(QByteArray(1, char(b))).front();
            folded[std::size_t(b)] = c.toCaseFolded().unicode();
            blank[std::size_t(b)] = c.isSpace();
        }
    }
};

const ByteClasses& Classes()
{
    static const ByteClasses classes;
    return classes;
}

std::size_t Index(char byte)
{
    return static_cast<unsigned char>(byte);
}

// Bytes gathered before they go to the flush function.
constexpr qsizetype kChunk = 1 << 20;

// Where the last line starts: after the last line feed.
qsizetype LastLineStart(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return 0;
    const void* feed = memrchr(bytes.data(), '\n', std::size_t(bytes.size()));
    return feed ? static_cast<const char*>(feed) - bytes.data() + 1 : 0;
}

} // namespace

bool IsIniBlank(char byte)
{
    return Classes().blank[Index(byte)];
}

QByteArrayView TrimIniBlanks(QByteArrayView bytes)
{
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && IsIniBlank(bytes[begin]))
        ++begin;
    while (end > begin && IsIniBlank(bytes[end - 1]))
        --end;
    return bytes.sliced(begin, end - begin);
}

bool IsBlankLine(QByteArrayView bytes)
{
    return TrimIniBlanks(bytes).isEmpty();
}

bool SameIniName(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    const auto& folded = Classes().folded;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (folded[Index(a[i])] != folded[Index(b[i])])
            return false;
    }
    return true;
}

size_t HashIniName(QByteArrayView name)
{
    // The length and at most the first and last 256 bytes: names are compared whole anyway,
    // and a name as long as a file costs no pass of its own.
    constexpr qsizetype kEnds = 256;
    const auto& folded = Classes().folded;
    size_t hash = 14695981039346656037u ^ size_t(name.size());
    const auto mix = [&](QByteArrayView bytes) {
        for (const char byte : bytes)
            hash = (hash ^ folded[Index(byte)]) * 1099511628211u;
    };
    if (name.size() <= 2 * kEnds) {
        mix(name);
    } else {
        mix(name.first(kEnds));
        mix(name.last(kEnds));
    }
    return hash;
}

qsizetype LineEnd(QByteArrayView bytes, qsizetype begin)
{
    if (begin >= bytes.size())
        return bytes.size();
    const void* feed = std::memchr(bytes.data() + begin, '\n', std::size_t(bytes.size() - begin));
    return feed ? static_cast<const char*>(feed) - bytes.data() + 1 : bytes.size();
}

void ForEachLineHolding(QByteArrayView bytes, char mark, const std::function<bool(const IniLine&)>& visit)
{
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype from = 0; // always the start of a line
    while (from < size) {
        const void* found = std::memchr(data + from, mark, std::size_t(size - from));
        if (!found)
            return;
        IniLine line;
        line.mark = static_cast<const char*>(found) - data;
        const void* feed = memrchr(data + from, '\n', std::size_t(line.mark - from));
        line.begin = feed ? static_cast<const char*>(feed) - data + 1 : from;
        line.end = LineEnd(bytes, line.mark);
        line.contentEnd = line.end;
        if (line.contentEnd > line.begin && data[line.contentEnd - 1] == '\n')
            --line.contentEnd;
        if (line.contentEnd > line.begin && data[line.contentEnd - 1] == '\r')
            --line.contentEnd;
        if (!visit(line))
            return;
        from = line.end;
    }
}

CrLfWriter::CrLfWriter(Flush flush) : flush_(std::move(flush))
{
}

void CrLfWriter::AppendLines(QByteArrayView lines)
{
    const char* data = lines.data();
    const qsizetype ended = LastLineStart(lines); // the lines before it end in a line feed
    qsizetype run = 0; // start of the bytes that go out unchanged
    qsizetype from = 0;
    while (from < ended) {
        const qsizetype feed = LineEnd(lines.first(ended), from) - 1;
        if (feed > 0 && data[feed - 1] == '\r') {
            from = feed + 1;
            continue;
        }
        // A bare LF: the bytes around it are converted one by one, which is cheaper than a
        // search per line where lines are short.
        Append(lines.sliced(run, feed - run));
        const qsizetype converted = std::min(ended, feed + kChunk / 16);
        AppendConverted(lines.sliced(feed, converted - feed), feed > 0 && data[feed - 1] == '\r');
        run = from = converted;
    }
    Append(lines.sliced(run, ended - run));
    // The last line, when it lacks its line feed; a lone CR is an empty last line, which the
    // file does not hold (the line feed before it ended the last line).
    const QByteArrayView last = lines.sliced(ended);
    if (last.isEmpty() || last == QByteArrayView("\r"))
        return;
    Append(last);
    Append(last.back() == '\r' ? QByteArrayView("\n") : QByteArrayView("\r\n"));
}

void CrLfWriter::AppendConverted(QByteArrayView bytes, bool crBefore)
{
    const qsizetype start = buffer_.size();
    buffer_.resize(start + 2 * bytes.size());
    char* out = buffer_.data() + start;
    char previous = crBefore ? '\r' : '\0';
    for (const char byte : bytes) {
        if (byte == '\n' && previous != '\r')
            *out++ = '\r';
        *out++ = byte;
        previous = byte;
    }
    buffer_.resize(out - buffer_.data());
    FlushIfFull();
}

void CrLfWriter::Append(QByteArrayView bytes)
{
    if (flush_ && bytes.size() >= kChunk) {
        Finish();
        flush_(bytes);
        return;
    }
    buffer_.append(bytes);
    FlushIfFull();
}

void CrLfWriter::FlushIfFull()
{
    if (flush_ && buffer_.size() >= kChunk)
        Finish();
}

void CrLfWriter::Finish()
{
    if (!flush_ || buffer_.isEmpty())
        return;
    flush_(buffer_);
    buffer_.resize(0);
}
