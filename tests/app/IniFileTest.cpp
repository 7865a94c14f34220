// The INI file in memory: the writer's semantics and the code page.

#include "IniFile.h"
#include "Windows1252.h"

#include <gtest/gtest.h>

namespace {

TEST(IniFileTest, WriteReplacesInPlaceAppendsToItsSectionOrAddsTheSection)
{
    IniFile ini = IniFile::FromBytes("[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
    ini.WriteString("a", "X", "10");   // names match without regard to case
    ini.WriteString("A", "new", "n");  // appended after the section's last key, before the blank line
    ini.WriteString("C", "k", " v ");  // new section at the end
    EXPECT_EQ(ini.ToBytes(), "[A]\r\nX=10\r\ny=2\r\nnew=n\r\n\r\n[B]\r\nz=3\r\n[C]\r\nk= v \r\n");
}

TEST(IniFileTest, EraseRemovesEverySectionOfThatName)
{
    IniFile ini = IniFile::FromBytes("[A]\r\nx=1\r\n[B]\r\ny=2\r\n[a]\r\nz=3\r\n");
    ini.EraseSection("A");
    EXPECT_EQ(ini.ToBytes(), "[B]\r\ny=2\r\n");
}

TEST(IniFileTest, ValuesAreVerbatimAfterTheFirstEquals)
{
    const IniFile ini = IniFile::FromBytes(" [ S ] \r\n key = =a;b[c] \r\n;k=comment\r\n");
    EXPECT_EQ(ini.ReadString("S", "key"), " =a;b[c] ");
    EXPECT_EQ(ini.ReadString("S", ";k", "none"), "comment"); // a key like any other to this reader
    EXPECT_EQ(ini.ReadString("S", "missing", "fallback"), "fallback");
    EXPECT_EQ(ini.ReadString("T", "key", "fallback"), "fallback");
}

TEST(IniFileTest, EveryByteDecodesAndEncodesBack)
{
    QByteArray all;
    for (int b = 1; b < 256; ++b) {
        if (b != '\n' && b != '\r')
            all += char(b);
    }
    EXPECT_EQ(ToWindows1252(FromWindows1252(all)), all);
    EXPECT_EQ(FromWindows1252("\x80\xe9\xb2"), QString::fromUtf8("€é²"));
    EXPECT_EQ(ToWindows1252(QString(QChar(0x4E2D))), "?");
}

} // namespace
