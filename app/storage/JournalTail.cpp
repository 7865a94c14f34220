#include "JournalTail.h"

#include "FileTransfer.h"

namespace {

constexpr int kJournalFields = 5;
// How far back a quoted line break is looked for: far past any line the program writes.
constexpr off_t kLongestLine = 64 * 1024;

std::optional<LastLine> ReadLastPhysicalLine(int fd, off_t size)
{
    // From the end backwards, in windows that double, until the line before the last one ends
    // in the window: a line costs its own length, however long the journal.
    for (off_t window = 4096;; window *= 2) {
        const off_t from = size > window ? size - window : 0;
        QByteArray tail(qsizetype(size - from), Qt::Uninitialized);
        const qsizetype n = ReadFullyAt(fd, tail.data(), tail.size(), from);
        if (n < 0)
            return std::nullopt;
        tail.truncate(n);
        const qsizetype searchEnd = tail.endsWith('\n') ? tail.size() - 1 : tail.size();
        const qsizetype feed = searchEnd > 0 ? tail.lastIndexOf('\n', searchEnd - 1) : -1;
        if (feed >= 0)
            return LastLine{from + off_t(feed + 1), tail.sliced(feed + 1)};
        if (from == 0)
            return LastLine{0, tail};
    }
}

bool QuoteLeftOpen(QByteArrayView bytes)
{
    return bytes.count('"') % 2 != 0;
}

} // namespace

std::optional<LastLine> ReadLastLine(int fd, off_t size)
{
    std::optional<LastLine> last = ReadLastPhysicalLine(fd, size);
    std::optional<LastLine> record = last;
    while (record && QuoteLeftOpen(record->bytes) && record->begin > 0 && size - record->begin < kLongestLine) {
        std::optional<LastLine> before = ReadLastPhysicalLine(fd, record->begin);
        if (!before)
            return std::nullopt;
        record = LastLine{before->begin, before->bytes + record->bytes};
    }
    if (!record)
        return std::nullopt;
    return QuoteLeftOpen(record->bytes) ? last : record;
}

bool ReadsAsJournalLine(QByteArrayView line)
{
    if (line.startsWith("\xef\xbb\xbf"))
        line = line.sliced(3);
    if (line.contains('\0'))
        return false;
    int fields = 1;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted; // a doubled quote inside a field toggles twice
        else if (c == ';' && !quoted)
            ++fields;
    }
    return !quoted && fields >= kJournalFields;
}
