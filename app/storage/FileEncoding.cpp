#include "FileEncoding.h"

#include "Windows1252.h"

#include <cstdint>
#include <cstring>
#include <utility>

using Dravento::IsWindows1252;
using Dravento::ToWindows1252;

namespace {

const QByteArray kUtf8Mark = "\xef\xbb\xbf";

enum class Utf8Kind { Ascii, Utf8, Invalid };

// Whether `bytes` are ASCII, valid UTF-8 beyond ASCII, or no UTF-8: overlong forms, surrogates
// and code points past U+10FFFF are invalid. Stops at the first invalid byte, so that a
// Windows-1252 file costs no more than the way to its first accented letter.
Utf8Kind Utf8KindOf(QByteArrayView bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    bool beyondAscii = false;
    for (qsizetype i = 0; i < size;) {
        // ASCII eight bytes at a time: long runs of it are most of a file.
        std::uint64_t eight = 0;
        if (size - i >= 8 && (std::memcpy(&eight, data + i, 8), (eight & 0x8080808080808080u) == 0)) {
            i += 8;
            continue;
        }
        const unsigned char lead = data[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        beyondAscii = true;
        int length = 0;
        unsigned char low = 0x80; // the range of the second byte
        unsigned char high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            if (lead == 0xe0)
                low = 0xa0;
            else if (lead == 0xed)
                high = 0x9f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            if (lead == 0xf0)
                low = 0x90;
            else if (lead == 0xf4)
                high = 0x8f;
        } else {
            return Utf8Kind::Invalid;
        }
        if (size - i < length || data[i + 1] < low || data[i + 1] > high)
            return Utf8Kind::Invalid;
        for (int k = 2; k < length; ++k) {
            if (data[i + k] < 0x80 || data[i + k] > 0xbf)
                return Utf8Kind::Invalid;
        }
        i += length;
    }
    return beyondAscii ? Utf8Kind::Utf8 : Utf8Kind::Ascii;
}

} // namespace

bool IsUtf16Text(QByteArrayView bytes)
{
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff"))
        return true;
    if (bytes.size() < 2 || bytes.size() % 2 != 0)
        return false;
    // Stops once both sides have shown a byte that is not NUL: most files tell at their start.
    bool nulAtEven = true;
    bool nulAtOdd = true;
    for (qsizetype i = 0; i < bytes.size() && (nulAtEven || nulAtOdd); i += 2) {
        nulAtEven = nulAtEven && bytes[i] == '\0';
        nulAtOdd = nulAtOdd && bytes[i + 1] == '\0';
    }
    return nulAtEven || nulAtOdd;
}

Windows1252Text AsWindows1252(QByteArray bytes)
{
    const qsizetype start = bytes.startsWith(kUtf8Mark) ? kUtf8Mark.size() : 0;
    if (Utf8KindOf(QByteArrayView(bytes).sliced(start)) != Utf8Kind::Utf8)
        return {std::move(bytes), {}};
    const QString text = QString::fromUtf8(QByteArrayView(bytes).sliced(start));
    Windows1252Text converted{ToWindows1252(text), {}};
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsWindows1252(text[i]))
            continue;
        // A character beyond the basic plane is two code units: both are named.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        converted.unheld = text.mid(i, length);
        break;
    }
    return converted;
}

QByteArray WithLineFeeds(QByteArray bytes)
{
    if (bytes.contains('\n') || !bytes.contains('\r'))
        return bytes;
    QByteArray split;
    split.reserve(bytes.size() + bytes.count('\r'));
    for (const char byte : std::as_const(bytes)) {
        split.append(byte);
        if (byte == '\r')
            split.append('\n');
    }
    return split;
}
