// Colour texts, the scheme file and the colour slots of the component.
#include "ColorScheme.h"
#include "ColorText.h"
#include "GraphTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace Dravento {

TEST(ColorText, NamesThenNumbersElseTheFallback)
{
    // The application palette supplies the system colours that the cl names and negative numbers
    // stand for.
    const QPalette palette = QGuiApplication::palette();
    const QColor fallback(1, 2, 3);
    const struct {
        const char* name;
        const char* text;
        QColor expected;
    } rows[] = {
        {"basic name", "clYellow", QColor(255, 255, 0)},
        {"names ignore case", "CLyellow", QColor(255, 255, 0)},
        {"further name", "clMoneyGreen", QColor(192, 220, 192)},
        {"navy", "clNavy", QColor(0, 0, 128)},
        {"hexadecimal, lowest byte red", "$000000FF", QColor(255, 0, 0)},
        {"decimal", "255", QColor(255, 0, 0)},
        {"grey of the higher slots", "$00888888", QColor(136, 136, 136)},
        {"blue byte", "$00FF0000", QColor(0, 0, 255)},
        {"0x prefix", "0x0000FF00", QColor(0, 255, 0)},
        {"system colour name", "clBtnFace", palette.color(QPalette::Button)},
        {"system colour by number", "-16777201", palette.color(QPalette::Button)},
        {"window text", "clWindowText", palette.color(QPalette::Text)},
        {"highlight", "clHighlight", palette.color(QPalette::Highlight)},
        {"unknown name", "clBurgundy", fallback},
        {"empty", "", fallback},
        {"dollar alone", "$", fallback},
        {"trailing junk", "255px", fallback},
        {"decimal beyond 32 bits", "4294967296", fallback},
        {"hexadecimal beyond 32 bits", "$100000000", fallback},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QColor color = ColorFromText(QString::fromLatin1(row.text), fallback, palette);
        // Comparing rgb() values compares red, green and blue, whatever spec each QColor was built
        // in.
        EXPECT_EQ(row.expected.rgb(), color.rgb());
    }
}

TEST(ColorText, DefaultsOfTheSlots)
{
    // Slot -2 defaults to white, 0 to black, 10 to aqua, and 11 to a grey given as a hexadecimal
    // text.
    EXPECT_EQ(QStringLiteral("clWhite"), DefaultColorName(-2));
    EXPECT_EQ(QStringLiteral("clBlack"), DefaultColorName(0));
    EXPECT_EQ(QStringLiteral("clAqua"), DefaultColorName(10));
    EXPECT_EQ(QStringLiteral("$00888888"), DefaultColorName(11));
    EXPECT_EQ(QColor(0, 255, 0), DefaultSlotColor(1));
    EXPECT_EQ(QColor(255, 0, 0), DefaultSlotColor(3));
    EXPECT_EQ(QColor(0, 0, 0), DefaultSlotColor(9));
    EXPECT_EQ(QColor(136, 136, 136), DefaultSlotColor(12));
    // Slot -3 gives black, as slot 9 does.
    EXPECT_EQ(QColor(0, 0, 0), DefaultSlotColor(-3));
}

TEST(ColorSchemeSnapshot, ReadsSectionsAndKeysAsTheIniReaderDid)
{
    // Spaces around keys and values are trimmed, comment lines are skipped, section names match
    // ignoring case, and the last section may use bare line feeds and end without one.
    const ColorSchemeSnapshot scheme = ColorSchemeSnapshot::FromBytes(
        "; comment\r\n"
        "[scheme1]\r\n"
        " 1 = clYellow \r\n"
        "2=\"$00FF00FF\"\r\n"
        "2=clRed\r\n"
        "3=pourpre \xE9t\xE9\r\n"
        "-1=clGray\r\n"
        "[SCHEME1]\r\n"
        "4=clRed\r\n"
        "[Scheme3]\n"
        "5=clNavy");
    // The key " 1 " and value " clYellow " are trimmed before use.
    EXPECT_EQ(QColor(255, 255, 0), scheme.Color(1, 1));
    EXPECT_EQ(QColor(255, 0, 255), scheme.Color(1, 2));  // quotes removed, first key wins
    EXPECT_EQ(QStringLiteral("pourpre été"), scheme.Entry(1, 3).value_or(QString()));
    EXPECT_EQ(QColor(255, 0, 0), scheme.Color(1, 3));    // not a colour: the slot's default
    // A negative key names a slot like any other.
    EXPECT_EQ(QColor(128, 128, 128), scheme.Color(1, -1));
    EXPECT_EQ(QColor(0, 128, 0), scheme.Color(1, 4));    // only the first section of a name counts
    // The third scheme's section is named in another case and ends the file with no line break.
    EXPECT_EQ(QColor(0, 0, 128), scheme.Color(3, 5));
    // A scheme with no section gives the slot's default.
    EXPECT_EQ(QColor(128, 0, 0), scheme.Color(2, 5));
}

namespace {

QColor SlotColor(TDraventoGraph& graph, int slot)
{
    // The session is opened for this one read, so each call takes the file as it stands.
    DrawingSession session(graph);
    return session.Draw().SchemeColor(graph.ColorScheme(), slot);
}

} // namespace

TEST(ColorScheme, WithoutAFileEverySlotHasItsDefault)
{
    TDraventoGraph graph;
    // A file in a folder that does not exist: every slot falls back to its default.
    graph.SetSchemeFileName(QDir::temp().filePath(QStringLiteral("no-such-dir-xyz/RAVUZOZ.INI")));
    EXPECT_EQ(QColor(0, 255, 0), SlotColor(graph, 1));
    EXPECT_EQ(QColor(255, 0, 0), SlotColor(graph, 3));
    EXPECT_EQ(QColor(0, 0, 0), SlotColor(graph, 9));
    EXPECT_EQ(QColor(136, 136, 136), SlotColor(graph, 12));
    EXPECT_EQ(QColor(255, 255, 255), SlotColor(graph, -2));
}

TEST(ColorScheme, FileEntriesOfTheCurrentSchemeReplaceTheDefaults)
{
    const struct {
        const char* name;
        QByteArray file;
        int scheme;
        QColor slot3, slot2;
    } rows[] = {
        {"Scheme2 3=clYellow, scheme 2", "[Scheme2]\r\n3=clYellow\r\n", 2, QColor(255, 255, 0), QColor(0, 0, 255)},
        {"Scheme2 3=clYellow, scheme 1", "[Scheme2]\r\n3=clYellow\r\n", 1, QColor(255, 0, 0), QColor(0, 0, 255)},
        {"hexadecimal red", "[Scheme1]\r\n3=$000000FF\r\n2=255\r\n", 1, QColor(255, 0, 0), QColor(255, 0, 0)},
        {"neither name nor number", "[Scheme1]\r\n3=rouge\r\n2=$zz\r\n", 1, QColor(255, 0, 0), QColor(0, 0, 255)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new file and a new graph for each row.
        const TempSchemeFile file(row.file);
        TDraventoGraph graph;
        graph.SetSchemeFileName(file.Path());
        graph.SetColorScheme(row.scheme);
        EXPECT_EQ(row.slot3, SlotColor(graph, 3));
        EXPECT_EQ(row.slot2, SlotColor(graph, 2));
        EXPECT_EQ(QColor(0, 255, 0), SlotColor(graph, 1));
    }
}

TEST(ColorScheme, TheFileIsReadOncePerDrawingAndChangesShowAtTheNext)
{
    // The file is written before the session opens; the rewrite inside the session is not read
    // until a new session starts.
    const TempSchemeFile file("[Scheme1]\r\n1=clYellow\r\n");
    RecordedGraph r;
    r.graph.SetSchemeFileName(file.Path());
    {
        DrawingSession session(r.graph);
        EXPECT_EQ(QColor(255, 255, 0), session.Draw().SchemeColor(1, 1));
        file.Write("[Scheme1]\r\n1=clPurple\r\n");
        EXPECT_EQ(QColor(255, 255, 0), session.Draw().SchemeColor(1, 1));
    }
    // A new session after the old one closed reads the rewritten purple.
    EXPECT_EQ(QColor(128, 0, 128), SlotColor(r.graph, 1));

    // A render picks up the file as it stands when the render starts.
    r.graph.DrawPresetLineGraph();
    // The first Polygon of the preset render is drawn in slot 1's new colour.
    EXPECT_EQ(QColor(128, 0, 128), r.canvas.CallsOf(QStringLiteral("Polygon")).front().state.penColor);
}

TEST(ColorScheme, BareNamesLieInTheProgramFolderAndFullPathsStay)
{
    TDraventoGraph graph;
    // The default bare name lies in the program's folder, next to the executable.
    EXPECT_EQ(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("RAVUZOZ.INI")),
              graph.SchemeFilePath());
    const QString full = QDir::temp().filePath(QStringLiteral("couleurs.ini"));
    graph.SetSchemeFileName(full);
    EXPECT_EQ(full, graph.SchemeFilePath());
}

} // namespace Dravento
