// The patient settings file through the real window: what a save writes, what a load sets.

#include "FormFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace {

using SettingsFileTest = FormFixture;

// Every stored field with its name.
const char* const kStoredFields[] = {
    "edAge", "edTaille", "edPInitial", "edMB", "edIMC", "edPMin", "edPMax", "edMediane", "edObjectif",
    "aledDate1", "aledPesee1", "aledRR1", "aledDate5", "aledPesee5", "aledRR5",
    "aledDate9", "aledPesee9", "aledRR9", "edNom",
};

// Saves one distinct text per stored field, then sets every field to "changed" and loads again.
// Each field must come back exactly, so any trimming, any split at '=' or ';', reading '[' as a
// section, or a character lost to the code page would fail. kStoredFields and texts both hold 19
// entries, so index i pairs a field with its text.
TEST_F(SettingsFileTest, SaveThenLoadGivesBackEveryText)
{
    // Queued answer for the name input box that Create may raise. edNom is given its own text
    // below, so this answer is not what the check compares.
    dialogs.inputBoxAnswers = {QStringLiteral("Élodie")};
    Create();
    // Texts chosen to survive nothing but a verbatim store: spaces, '=', ';', '[', é, ², "?" and empty.
    const QStringList texts = {
        "",       " 1,75 ", "85=a;b", "[x]", "27,76", "?", "79", "71,5", "- 6",
        "?",      "0",      "0",      "  ", "é²", "=;[", "14/12/2026", "84,5", "-0,5", "Élodie Ñ",
    };
    for (std::size_t i = 0; i < std::size(kStoredFields); ++i)
        Field(kStoredFields[i])->setText(texts[int(i)]);
    // Writes the settings file from the current field texts.
    form->SauveOptions();

    // Overwriting every field first makes the check prove that the load sets each field, rather
    // than the saved text simply never having left it.
    for (const char* name : kStoredFields)
        Field(name)->setText(QStringLiteral("changed"));
    form->ChargeOptions();
    for (std::size_t i = 0; i < std::size(kStoredFields); ++i)
        EXPECT_EQ(Text(kStoredFields[i]), texts[int(i)]) << kStoredFields[i];
}

TEST_F(SettingsFileTest, SavedFileHasTheExactBytes)
{
    dialogs.inputBoxAnswers = {QStringLiteral("Zoé")};
    Create(); // no file: every stored field is empty and the prompt saves at once

    // Sexe=01 is the state right after Create. The file holds one character per radio button,
    // RadioButton1 first, so here RadioButton2 is the checked one. Every other key of an empty
    // form is written with an empty value, in this fixed order.
    QByteArray expected = "[Patient]\r\nSexe=01\r\nAge=\r\nTaille=\r\nPIni=\r\nMBasal=\r\nIMC=\r\nPMin=\r\n"
                          "PMax=\r\nMed=\r\nObj=\r\n";
    // The literal is split after \xe9 because a hex escape runs on over every following hex digit,
    // so "\xe9e" would be read as one escape. "R\xe9sultat" needs no split since 's' is not a hex
    // digit. Rows 1 to 9 each give one section with the same three keys.
    for (int row = 1; row <= 9; ++row)
        expected += "[Pes\xe9" "e" + QByteArray::number(row) + "]\r\nDate=\r\nPes\xe9" "e=\r\nR\xe9sultat=\r\n";
    // The prompted name goes out as the single byte \xe9 for é, the same code page that
    // IniFileTest round-trips.
    expected += "[Enregistrement]\r\nNom=Zo\xe9\r\n";
    // ReadSettings gives the raw file bytes, so line ends, key order and encoding are all
    // compared.
    EXPECT_EQ(ReadSettings(), expected);
}

// A comment line, a foreign section and an unknown key must survive a save unchanged and in their
// place. Nom=Ann is rewritten where it stands with the value that was loaded. The program's
// missing sections are added after everything already in the file.
TEST_F(SettingsFileTest, SaveKeepsWhatOtherToolsWrote)
{
    WriteSettings("; notes\r\n[Other]\r\nkey=value\r\n[Enregistrement]\r\nNom=Ann\r\nExtra=1\r\n");
    Create();
    form->SauveOptions();
    const QByteArray bytes = ReadSettings();
    // startsWith checks the whole original prefix, so any reordering or dropped line before the
    // new sections fails.
    EXPECT_TRUE(bytes.startsWith("; notes\r\n[Other]\r\nkey=value\r\n[Enregistrement]\r\nNom=Ann\r\nExtra=1\r\n"));
    EXPECT_TRUE(bytes.contains("[Patient]\r\nSexe="));
}

// One row of the Sexe load table: the stored text, the button checked before loading, and which
// button must be checked afterwards.
struct SexCase {
    const char* name;
    QByteArray stored; // value of "Sexe"; empty with `missing` for no key
    bool startWoman;   // the buttons before the load
    bool woman;        // "Femme" checked after the load
};

// Joins the window fixture with the table row passed to each instance.
class SexLoad : public FormFixture, public ::testing::WithParamInterface<SexCase> {};

// The table shows the rule. A '1' first checks RadioButton1 and a '1' second checks RadioButton2,
// and for "11" the second one wins. Any other text, empty, "00" or letters, leaves the buttons as
// they were.
TEST_P(SexLoad, OnlyAOneChecksAButton)
{
    const SexCase& c = GetParam();
    WriteSettings("[Patient]\r\nSexe=" + c.stored + "\r\n[Enregistrement]\r\nNom=X\r\n");
    Create();
    // Create already loads the file, so the starting state is set after it. That way only the
    // effect of the later ChargeOptions is measured.
    Field<QRadioButton>(c.startWoman ? "RadioButton1" : "RadioButton2")->setChecked(true);
    form->ChargeOptions();
    // Both buttons are asserted, so a state with both or neither checked also fails.
    EXPECT_EQ(Field<QRadioButton>("RadioButton1")->isChecked(), c.woman);
    EXPECT_EQ(Field<QRadioButton>("RadioButton2")->isChecked(), !c.woman);
}

// The lambda names each instance after its name field, so those names may contain only letters,
// digits and underscores, as gtest requires of test names.
INSTANTIATE_TEST_SUITE_P(Table, SexLoad,
                         ::testing::Values(SexCase{"woman", "10", false, true},
                                           SexCase{"man", "01", true, false},
                                           SexCase{"both_ends_with_man", "11", true, false},
                                           SexCase{"lone_one_is_woman", "1", false, true},
                                           SexCase{"empty_changes_nothing_man", "", false, false},
                                           SexCase{"empty_changes_nothing_woman", "", true, true},
                                           SexCase{"no_one_changes_nothing", "00", true, true},
                                           SexCase{"other_characters", "xy", false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// The expected "10" shows that checking RadioButton1 cleared RadioButton2. Each button is written
// as one character, in that order.
TEST_F(SettingsFileTest, SaveWritesBoolToCharOfBothButtons)
{
    dialogs.inputBoxAnswers = {QStringLiteral("X")};
    Create();
    Field<QRadioButton>("RadioButton1")->setChecked(true);
    form->SauveOptions();
    EXPECT_TRUE(ReadSettings().contains("[Patient]\r\nSexe=10\r\n"));
}

// The name is read from bytes the test name calls undefined in the code page, plus \x80 and \xff.
// After a load and a save, Nom must hold the very same bytes, so decoding and encoding have to be
// exact inverses for these bytes too.
TEST_F(SettingsFileTest, UndefinedCodePageBytesRoundTrip)
{
    const QByteArray odd = "\x81\x8d\x8f\x90\x9d\x80\xff";
    WriteSettings("[Enregistrement]\r\nNom=" + odd + "\r\n");
    Create();
    form->SauveOptions();
    EXPECT_TRUE(ReadSettings().contains("Nom=" + odd + "\r\n"));
}

TEST_F(SettingsFileTest, TypingRefusesCharactersTheFileCannotHold)
{
    dialogs.inputBoxAnswers = {QStringLiteral("X")};
    Create();
    QLineEdit* weekly = Field("edPS");
    weekly->clear();
    // Typed characters as the keyboard delivers them, whatever the layout.
    const auto type = [weekly](QChar c) {
        // Qt::Key_unknown carries the character only in the event text, so what the field sees
        // does not depend on a key code or the keyboard layout.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(weekly, &press);
    };
    // Types '8', '€', U+4E2D and '4'. The euro sign has a byte in the code page, while U+4E2D
    // would be written as '?', and only that one is refused.
    for (const QChar c : QStringLiteral("8€\u4E2D4"))
        type(c);
    EXPECT_EQ(weekly->text(), "8€4");
}

TEST_F(SettingsFileTest, LengthLimitStopsTypingButNotTheProgramsTexts)
{
    dialogs.inputBoxAnswers = {QStringLiteral("X")};
    Create();
    QLineEdit* age = Field("edAge");
    // Five characters typed one at a time, of which edAge takes the first three.
    QTest::keyClicks(age, QStringLiteral("12345"));
    EXPECT_EQ(age->text(), "123");

    QLineEdit* height = Field("edTaille");
    // Texts the program sets itself are not cut to the typing limit, so a longer loaded or
    // computed value is shown whole.
    height->setText(QStringLiteral("1,755")); // loaded or computed: kept whole
    EXPECT_EQ(height->text(), "1,755");
    QTest::keyClick(height, Qt::Key_End);
    // Backspace on a text already over the limit must still work, otherwise such a text could
    // never be corrected by hand.
    QTest::keyClick(height, Qt::Key_Backspace); // shortening is typing too, and allowed
    EXPECT_EQ(height->text(), "1,75");
}

struct MalformedCase {
    const char* name;
    QByteArray bytes;
    QString expectedName; // what "Nom" reads
};

class MalformedFile : public FormFixture, public ::testing::WithParamInterface<MalformedCase> {};

// Create must not fail on any of these files. "Prompted" in the table marks files with no readable
// Nom under [Enregistrement], where the name input box fills edNom instead.
TEST_P(MalformedFile, StartsAndTakesWhatItCanRead)
{
    WriteSettings(GetParam().bytes);
    dialogs.inputBoxAnswers = {QStringLiteral("Prompted")};
    Create();
    EXPECT_EQ(Text("edNom"), GetParam().expectedName);
}

// A 4 MiB value in an unrelated section after Nom: the name must still be found and the long line
// must not stop the read.
QByteArray LongLine()
{
    return "[Enregistrement]\r\nNom=Long\r\n[Big]\r\nk=" + QByteArray(4 * 1024 * 1024, 'a') + "\r\n";
}

// 37 is odd, so i × 37 mod 256 runs through every byte value once in each block of 256. The 4096
// bytes hold every value 16 times, including NUL, '\r', '\n', '[' and '='.
QByteArray Binary()
{
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i)
        bytes += char((i * 37) & 0xFF);
    return bytes;
}

// The rows show how a file is read. Keys before any section belong to none, so no_sections
// prompts. With duplicate keys or sections the first Nom in the first section wins. Lines without
// '=' are skipped. Lone '\n' line ends and lower-case section and key names are accepted. The
// nul_bytes text passes its length of 27 explicitly, because building it from a plain char pointer
// would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedFile,
    ::testing::Values(MalformedCase{"empty", "", "Prompted"},
                      MalformedCase{"binary", Binary(), "Prompted"},
                      MalformedCase{"no_sections", "Nom=Lost\r\nAge=3\r\n", "Prompted"},
                      MalformedCase{"several_megabyte_line", LongLine(), "Long"},
                      MalformedCase{"duplicates_first_counts",
                                    "[Enregistrement]\r\nNom=First\r\nNom=Second\r\n[Enregistrement]\r\nNom=Third\r\n",
                                    "First"},
                      MalformedCase{"lines_without_equals", "[Enregistrement]\r\ngarbage\r\nNom=Kept\r\n", "Kept"},
                      MalformedCase{"unix_line_ends", "[enregistrement]\nnom=Lower\n", "Lower"},
                      MalformedCase{"nul_bytes", QByteArray("[Enregistrement]\r\nNom=A\0B\r\n", 27),
                                    QStringLiteral("A") + QChar(0) + QStringLiteral("B")}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
