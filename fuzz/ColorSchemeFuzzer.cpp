// The colour-scheme file and its colour texts on arbitrary bytes:
//  - the file reader takes any bytes, and every slot of every scheme gets the colour of its entry
//    when the entry is a colour name or number, else the slot's default;
//  - any text gives a colour or the fallback; names match without regard to case; a colour
//    number written in decimal or in hexadecimal after "$" reads back as the same number.

#include "ColorScheme.h"
#include "Windows1252.h"
#include "ColorText.h"
#include "FuzzCheck.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <memory>

using Dravento::ColorFromNumber;
using Dravento::ColorFromText;
using Dravento::ColorNumberFromText;
using Dravento::ColorSchemeSnapshot;
using Dravento::DefaultSlotColor;
using Dravento::FromWindows1252;
using Dravento::MaxColorSlot;
using Dravento::MinColorSlot;

namespace {

QString ColorName(const QColor& color)
{
    return color.isValid() ? color.name() : QStringLiteral("(invalid)");
}

QString FromWindows1252Bytes(const std::uint8_t* data, std::size_t size)
{
    return FromWindows1252(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
}

// The colour a slot must have, from the entry alone.
QColor ExpectedColor(const ColorSchemeSnapshot& scheme, int number, int slot)
{
    const std::optional<QString> entry = scheme.Entry(number, slot);
    if (entry) {
        if (const std::optional<std::int32_t> colour = ColorNumberFromText(*entry))
            return ColorFromNumber(*colour, QGuiApplication::palette());
    }
    return DefaultSlotColor(slot);
}

void CheckScheme(const ColorSchemeSnapshot& scheme)
{
    for (int number = 0; number <= 3; ++number) {
        for (int slot = MinColorSlot; slot <= MaxColorSlot; ++slot) {
            const QColor colour = scheme.Color(number, slot);
            const QColor expected = ExpectedColor(scheme, number, slot);
            if (!colour.isValid() || colour != expected)
                FuzzFail(QStringLiteral("scheme %1 slot %2 has its entry's colour or its default").arg(number).arg(slot),
                         ColorName(expected), ColorName(colour));
        }
    }
}

void CheckText(const QString& text)
{
    const QColor fallback(1, 2, 3);
    const std::optional<std::int32_t> number = ColorNumberFromText(text);
    const QColor colour = ColorFromText(text, fallback);
    FuzzCheck(colour.isValid(), "a colour text gives a colour", QString(), text);
    if (!number && colour != fallback)
        FuzzFail(QStringLiteral("a text that is no colour gives the fallback"), ColorName(fallback), ColorName(colour));
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii && (ColorNumberFromText(text.toUpper()) != number || ColorNumberFromText(text.toLower()) != number))
        FuzzFail(QStringLiteral("colour texts match without regard to case"), text, text.toUpper());
}

void CheckNumber(std::int32_t number)
{
    const auto bits = static_cast<std::uint32_t>(number);
    const QString decimal = QString::number(number);
    const QString hex = QStringLiteral("$%1").arg(bits, 8, 16, QLatin1Char('0'));
    FuzzCheck(ColorNumberFromText(decimal) == number, "a decimal colour number reads back", decimal);
    FuzzCheck(ColorNumberFromText(hex) == number, "a hexadecimal colour number reads back", hex);
    if ((bits >> 24) != 0xFF) {
        const QColor colour = ColorFromNumber(number, QGuiApplication::palette());
        const QColor expected(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
        if (colour != expected)
            FuzzFail(QStringLiteral("the lowest byte is red, then green, then blue"), ColorName(expected),
                     ColorName(colour));
    }
}

std::unique_ptr<QTemporaryDir> folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // This fuzz program runs without a display; the system colours come from the palette.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    const QString shm = QStringLiteral("/dev/shm");
    folder = std::make_unique<QTemporaryDir>(QDir(shm).exists() ? shm + QStringLiteral("/kelmora-fuzz-XXXXXX")
                                                                : QString());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // The file reader, through a real file as the graph reads it.
    const QString path = folder->filePath(QStringLiteral("RAVUZOZ.INI"));
    {
        QFile file(path);
        FuzzCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the fuzz file can be written");
        file.write(bytes);
    }
    CheckScheme(ColorSchemeSnapshot::Load(path));

    // The whole input as one entry text, and its first four bytes as a colour number.
    CheckText(FromWindows1252Bytes(data, size));
    if (size >= sizeof(std::int32_t)) {
        std::int32_t number = 0;
        std::memcpy(&number, data, sizeof number);
        CheckNumber(number);
    }
    return 0;
}
