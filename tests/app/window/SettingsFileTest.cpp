// The patient settings file through the real window: what a save writes, what a load sets.

#include "FormFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace {

using SettingsFileTest = FormFixture;

// The section and a line of the user's name, for files laid out by hand.
QByteArray NameSection()
{
    // The section header line of the setting bound to edNom, ending in CRLF like the lines the
    // window writes.
    return SectionLine(SettingOf(QStringLiteral("edNom"))) + "\r\n";
}
// One key=value line for the name setting, with raw bytes as its value, so a test can store any
// byte sequence there.
QByteArray NameLine(const QByteArray& name)
{
    return KeyLine(SettingOf(QStringLiteral("edNom")), name) + "\r\n";
}

// Every stored field with its name.
const char* const kStoredFields[] = {
    "edAge", "edTaille", "edPInitial", "edMB", "edIMC", "edPMin", "edPMax", "edMediane", "edObjectif",
    "aledDate1", "aledPesee1", "aledRR1", "aledDate5", "aledPesee5", "aledRR5",
    "aledDate9", "aledPesee9", "aledRR9", "edNom",
};

TEST_F(SettingsFileTest, SaveThenLoadGivesBackEveryText)
{
    // The answer is queued before Create, for the name prompt the window may show when it starts.
    dialogs.inputBoxAnswers = {QStringLiteral("Élodie")};
    Create();
    // Texts chosen to survive nothing but a verbatim store: spaces, '=', ';', '[', é, ², "?" and empty.
    const QStringList texts = {
        "",       " 1,75 ", "85=a;b", "[x]", "27,76", "?", "79", "71,5", "- 6",
        "?",      "0",      "0",      "  ", "é²", "=;[", "14/12/2026", "84,5", "-0,5", "Élodie Ñ",
    };
    // texts and kStoredFields pair up by index and both hold nineteen entries, so a field added to
    // one needs an entry at the same place in the other.
    for (std::size_t i = 0; i < std::size(kStoredFields); ++i)
        Field(kStoredFields[i])->setText(texts[int(i)]);
    form->SauveOptions();

    // Every field is overwritten first, so the load must set each one; a field the load skipped
    // would still read "changed".
    for (const char* name : kStoredFields)
        Field(name)->setText(QStringLiteral("changed"));
    form->ChargeOptions();
    for (std::size_t i = 0; i < std::size(kStoredFields); ++i)
        EXPECT_EQ(Text(kStoredFields[i]), texts[int(i)]) << kStoredFields[i];
}

// Each stored value, by its section and key, reaches the field named for it, and back: a value
// bound to another field, or to none, fails here.
TEST_F(SettingsFileTest, EveryStoredValueIsBoundToItsOwnField)
{
    // Sex "10", and every stored field holds its own name plus " lu", so a value landing in the
    // wrong field shows where it came from.
    PatientFile patient{QStringLiteral("10"), {}};
    for (const QString& name : StoredFieldNames())
        patient.texts.insert(name, name + QStringLiteral(" lu"));
    WriteSettings(patient.Bytes());
    Create();
    for (const QString& name : StoredFieldNames()) {
        const auto* field = form->findChild<QLineEdit*>(name);
        ASSERT_NE(field, nullptr) << name.toStdString();
        EXPECT_EQ(field->text(), name + QStringLiteral(" lu"));
    }
    // The file's "10" checks RadioButton1, the same pairing that SaveWritesBoolToCharOfBothButtons
    // checks in the other direction.
    EXPECT_TRUE(Field<QRadioButton>("RadioButton1")->isChecked());

    for (const QString& name : StoredFieldNames())
        form->findChild<QLineEdit*>(name)->setText(name + QStringLiteral(" écrit"));
    form->SauveOptions();
    const PatientFile saved = PatientFile::FromBytes(ReadSettings());
    for (const QString& name : StoredFieldNames())
        EXPECT_EQ(saved.texts.value(name), name + QStringLiteral(" écrit"));
    // The sex is written back unchanged, and the whole round trip shows no box.
    EXPECT_EQ(saved.sex, "10");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SettingsFileTest, SavedFileHasTheExactBytes)
{
    dialogs.inputBoxAnswers = {QStringLiteral("Zoé")};
    Create(); // no file: every stored field is empty and the prompt saves at once

    // A Patient section with the sex and nine measures, then nine numbered weigh-in sections of
    // three keys each, then the section holding the name typed at the prompt. Every line ends in
    // CRLF.
    QByteArray expected = "[Patient]\r\nSexe=01\r\nAge=\r\nTaille=\r\nPIni=\r\nMBasal=\r\nIMC=\r\nPMin=\r\n"
                          "PMax=\r\nMed=\r\nObj=\r\n";
    for (int row = 1; row <= 9; ++row)
        expected += "[Pes\xe9" "e" + QByteArray::number(row) + "]\r\nDate=\r\nPes\xe9" "e=\r\nR\xe9sultat=\r\n";
    expected += "[Enregistrement]\r\nNom=Zo\xe9\r\n";
    EXPECT_EQ(ReadSettings(), expected);
}

TEST_F(SettingsFileTest, SaveKeepsWhatOtherToolsWrote)
{
    // A comment line, a foreign section and an extra key inside the name's own section all exist
    // before the save, and the save must keep these bytes as the start of the file.
    const QByteArray other = "; notes\r\n[Other]\r\nkey=value\r\n" + NameSection() + NameLine("Ann") + "Extra=1\r\n";
    WriteSettings(other);
    Create();
    form->SauveOptions();
    const QByteArray bytes = ReadSettings();
    EXPECT_TRUE(bytes.startsWith(other)) << bytes.toStdString();
    // The file held no sex value, and the save writes "01".
    EXPECT_EQ(PatientFile::FromBytes(bytes).sex, "01");
}

// One row of the sex table: what the file holds, which button is checked before the load, and
// whether Femme is checked after it.
struct SexCase {
    const char* name;
    const char* stored; // the sex buttons' value in the file
    bool startWoman;   // the buttons before the load
    bool woman;        // "Femme" checked after the load
};

class SexLoad : public FormFixture, public ::testing::WithParamInterface<SexCase> {};

// The button set before the load reveals which values change nothing: in the empty, 00 and xy
// rows, the state after the load equals the state startWoman gave.
TEST_P(SexLoad, OnlyAOneChecksAButton)
{
    const SexCase& c = GetParam();
    WriteSettings(PatientFile{QString::fromLatin1(c.stored), {{"edNom", "X"}}}.Bytes());
    Create();
    Field<QRadioButton>(c.startWoman ? "RadioButton1" : "RadioButton2")->setChecked(true);
    form->ChargeOptions();
    EXPECT_EQ(Field<QRadioButton>("RadioButton1")->isChecked(), c.woman);
    EXPECT_EQ(Field<QRadioButton>("RadioButton2")->isChecked(), !c.woman);
}

// "10" and a lone "1" check Femme; "01" and "11" end with the other button. An empty value, "00"
// and other characters leave the buttons as they were.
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

TEST_F(SettingsFileTest, SaveWritesBoolToCharOfBothButtons)
{
    dialogs.inputBoxAnswers = {QStringLiteral("X")};
    Create();
    // With RadioButton1 checked, the save writes "10": one character per button, in order.
    Field<QRadioButton>("RadioButton1")->setChecked(true);
    form->SauveOptions();
    EXPECT_EQ(PatientFile::FromBytes(ReadSettings()).sex, "10");
}

TEST_F(SettingsFileTest, UndefinedCodePageBytesRoundTrip)
{
    // These bytes must come back unchanged in the name line after a load and a save.
    const QByteArray odd = "\x81\x8d\x8f\x90\x9d\x80\xff";
    WriteSettings(NameSection() + NameLine(odd));
    Create();
    form->SauveOptions();
    EXPECT_TRUE(ReadSettings().contains(NameLine(odd)));
}

TEST_F(SettingsFileTest, TypingRefusesCharactersTheFileCannotHold)
{
    dialogs.inputBoxAnswers = {QStringLiteral("X")};
    Create();
    QLineEdit* weekly = Field("edPS");
    // Cleared first, so the text holds only what the keystrokes add.
    weekly->clear();
    // Typed characters as the keyboard delivers them, whatever the layout.
    const auto type = [weekly](QChar c) {
        // Key_unknown carrying the character as its text delivers the character itself, with no
        // key code, whatever the keyboard layout.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(weekly, &press);
    };
    for (const QChar c : QStringLiteral("8€\u4E2D4"))
        type(c);
    EXPECT_EQ(weekly->text(), "8€4");
}

TEST_F(SettingsFileTest, LengthLimitStopsTypingButNotTheProgramsTexts)
{
    dialogs.inputBoxAnswers = {QStringLiteral("X")};
    Create();
    QLineEdit* age = Field("edAge");
    // Of five typed digits, only the first three stay, because typing stops at the field's length
    // limit.
    QTest::keyClicks(age, QStringLiteral("12345"));
    EXPECT_EQ(age->text(), "123");

    QLineEdit* height = Field("edTaille");
    height->setText(QStringLiteral("1,755")); // loaded or computed: kept whole
    EXPECT_EQ(height->text(), "1,755");
    // End puts the cursor after the fifth character, so Backspace removes the final 5.
    QTest::keyClick(height, Qt::Key_End);
    QTest::keyClick(height, Qt::Key_Backspace); // shortening is typing too, and allowed
    EXPECT_EQ(height->text(), "1,75");
}

struct MalformedCase {
    const char* name;
    QByteArray bytes;
    QString expectedName; // what "Nom" reads
};

class MalformedFile : public FormFixture, public ::testing::WithParamInterface<MalformedCase> {};

// The file is written before Create. When it yields no name, the queued answer "Prompted" fills
// edNom through the name prompt.
TEST_P(MalformedFile, StartsAndTakesWhatItCanRead)
{
    WriteSettings(GetParam().bytes);
    dialogs.inputBoxAnswers = {QStringLiteral("Prompted")};
    Create();
    EXPECT_EQ(Text("edNom"), GetParam().expectedName);
}

QByteArray LongLine()
{
    // After the name comes a value of 4 × 1024 × 1024 bytes, so a very long line must not stop the
    // name from being read.
    return NameSection() + NameLine("Long") + "[Big]\r\nk=" + QByteArray(4 * 1024 * 1024, 'a') + "\r\n";
}

// The name's section and key in lower case, in lines that end in a bare line feed.
QByteArray LowerCaseUnixLines()
{
    const PatientSetting& name = SettingOf(QStringLiteral("edNom"));
    // The section line and an empty key line are lowercased, then the value "Lower" is appended as
    // is, with each line ending in a bare LF.
    return SectionLine(name).toLower() + '\n' + KeyLine(name, {}).toLower() + "Lower\n";
}

QByteArray Binary()
{
    QByteArray bytes;
    // 4096 bytes of (i × 37) mod 256. Since 37 is odd, each block of 256 holds every byte value
    // once, NUL and line ends included.
    for (int i = 0; i < 4096; ++i)
        bytes += char((i * 37) & 0xFF);
    return bytes;
}

// Empty, binary and section-less files all end at the prompt. Duplicate keys keep the first name,
// even across a repeated section. Lines without '=' are skipped, lower-case names with bare LF
// still match, and a NUL inside the value is kept in the text.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedFile,
    ::testing::Values(MalformedCase{"empty", "", "Prompted"},
                      MalformedCase{"binary", Binary(), "Prompted"},
                      MalformedCase{"no_sections", NameLine("Lost") + "Age=3\r\n", "Prompted"},
                      MalformedCase{"several_megabyte_line", LongLine(), "Long"},
                      MalformedCase{"duplicates_first_counts",
                                    NameSection() + NameLine("First") + NameLine("Second") + NameSection()
                                        + NameLine("Third"),
                                    "First"},
                      MalformedCase{"lines_without_equals", NameSection() + "garbage\r\n" + NameLine("Kept"), "Kept"},
                      MalformedCase{"unix_line_ends", LowerCaseUnixLines(), "Lower"},
                      MalformedCase{"nul_bytes", NameSection() + NameLine(QByteArray("A\0B", 3)),
                                    QStringLiteral("A") + QChar(0) + QStringLiteral("B")}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
