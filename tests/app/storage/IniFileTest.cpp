// The INI file in memory: the writer's semantics and the code page.

#include "Errors.h"
#include "IniFile.h"
#include "Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using Dravento::FromWindows1252;
using Dravento::ToWindows1252;

namespace {

// WriteString replaces a matching key's line where it stands, gives a new key to an existing
// section after that section's last key, and gives a new section to the end of the file. The blank
// line before [B] stays where it was, and no blank line is put before [C].
TEST(IniFileTest, WriteReplacesInPlaceAppendsToItsSectionOrAddsTheSection)
{
    IniFile ini = IniFile::FromBytes("[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
    // "a" finds [A] and "X" finds x. The line written takes the writer's spelling, so "x=1" comes
    // back as "X=10".
    ini.WriteString("a", "X", "10");   // names match without regard to case
    ini.WriteString("A", "new", "n");  // appended after the section's last key, before the blank line
    // The spaces around v survive, because the value is kept verbatim.
    ini.WriteString("C", "k", " v ");  // new section at the end
    EXPECT_EQ(ini.ToBytes(), "[A]\r\nX=10\r\ny=2\r\nnew=n\r\n\r\n[B]\r\nz=3\r\n[C]\r\nk= v \r\n");
}

// "A" matches both [A] and [a], so both sections go together with their keys. [B] is left as the
// whole file.
TEST(IniFileTest, EraseRemovesEverySectionOfThatName)
{
    IniFile ini = IniFile::FromBytes("[A]\r\nx=1\r\n[B]\r\ny=2\r\n[a]\r\nz=3\r\n");
    ini.EraseSection("A");
    EXPECT_EQ(ini.ToBytes(), "[B]\r\ny=2\r\n");
}

TEST(IniFileTest, ValuesAreVerbatimAfterTheFirstEquals)
{
    // Blanks around the header name and the key are dropped. Everything after the first '=' is the
    // value, including a second '=', ';', brackets and the spaces at both ends.
    const IniFile ini = IniFile::FromBytes(" [ S ] \r\n key = =a;b[c] \r\n;k=comment\r\n");
    EXPECT_EQ(ini.ReadString("S", "key"), " =a;b[c] ");
    // A line starting with ';' is no comment to this reader, so ";k" is an ordinary key with the
    // value "comment".
    EXPECT_EQ(ini.ReadString("S", ";k", "none"), "comment"); // a key like any other to this reader
    EXPECT_EQ(ini.ReadString("S", "missing", "fallback"), "fallback");
    // A section that does not exist gives the default, just as a missing key does.
    EXPECT_EQ(ini.ReadString("T", "key", "fallback"), "fallback");
}

// Round-trips every byte from 1 to 255 except CR and LF through the Windows-1252 decoder and
// encoder and expects the same bytes back.
TEST(IniFileTest, EveryByteDecodesAndEncodesBack)
{
    QByteArray all;
    for (int b = 1; b < 256; ++b) {
        if (b != '\n' && b != '\r')
            all += char(b);
    }
    EXPECT_EQ(ToWindows1252(FromWindows1252(all)), all);
    // In Windows-1252, 0x80 is the euro sign, 0xe9 is é and 0xb2 is ².
    EXPECT_EQ(FromWindows1252("\x80\xe9\xb2"), QString::fromUtf8("€é²"));
    // A character the code page cannot hold is written as a single '?'.
    EXPECT_EQ(ToWindows1252(QString(QChar(0x4E2D))), "?");
}

// A file as read, the operations of a save on it, and the bytes written back.
struct RewriteCase {
    // Used as the test's name by the name generator at the end of the table, so it must be unique
    // and made only of letters, digits and underscores.
    const char* name;
    QByteArray before;
    // A plain function pointer: the table's lambdas capture nothing, so they convert to it.
    void (*change)(IniFile&);
    // The exact bytes ToBytes must give after change has run on the file parsed from before.
    QByteArray after;
};

// Makes gtest print a failing case by its name and not by its raw bytes.
void PrintTo(const RewriteCase& row, std::ostream* out)
{
    *out << row.name;
}

class IniRewrite : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(IniRewrite, WritesTheExpectedBytes)
{
    // Parsing happens in memory only; no file is touched.
    IniFile ini = IniFile::FromBytes(GetParam().before);
    GetParam().change(ini);
    EXPECT_EQ(ini.ToBytes(), GetParam().after);
}

// The bytes of section and key names and values are checked here as the file would hold them. CR
// and LF given to WriteString become spaces, and a UTF-8 mark is dropped. Every line, including an
// unended last line, is given CR LF when written back.
INSTANTIATE_TEST_SUITE_P(
    Table, IniRewrite,
    ::testing::Values(
        RewriteCase{"line_breaks_become_spaces", "",
                    [](IniFile& ini) { ini.WriteString("S\r\nx", "k\ny", "a\r\nb\r"); },
                    "[S  x]\r\nk y=a  b \r\n"},
        RewriteCase{"utf8_mark_skipped", "\xef\xbb\xbf[S]\r\nk=v\r\n", [](IniFile& ini) { ini.WriteString("s", "k", "w"); },
                    "[S]\r\nk=w\r\n"},
        RewriteCase{"every_line_ends_in_cr_lf", "a\n[S]\nk=v\r\r\n\n\nlast\r", [](IniFile&) {},
                    "a\r\n[S]\r\nk=v\r\r\n\r\n\r\nlast\r\n"},
        RewriteCase{"key_added_after_an_unended_last_line", "[S]\r\nk=v",
                    [](IniFile& ini) { ini.WriteString("S", "n", "1"); }, "[S]\r\nk=v\r\nn=1\r\n"},
        RewriteCase{"unended_last_key_replaced", "[S]\nk=v", [](IniFile& ini) { ini.WriteString("S", "K", "w"); },
                    "[S]\r\nK=w\r\n"},
        RewriteCase{"section_added_after_an_unended_line", "x", [](IniFile& ini) { ini.WriteString("S", "k", "v"); },
                    "x\r\n[S]\r\nk=v\r\n"},
        RewriteCase{"header_is_the_first_character_not_blank",
                    "x [A]\r\n\t[A\r\nk=1\r\n[ B ] junk\r\nk=2\r\n",
                    [](IniFile& ini) {
                        // k=1 is found under "\t[A": the first character that is not blank being
                        // '[' is enough for a header, even without a closing bracket. The line is
                        // rewritten where it stands as "k=1a".
                        ini.WriteString("A", "k", ini.ReadString("A", "k") + "a");
                        // "[ B ] junk" reads as section B, with the text after the bracket
                        // ignored. Its key is replaced in place and the header line keeps its
                        // junk.
                        ini.WriteString("B", "k", ini.ReadString("B", "k") + "b");
                    },
                    "x [A]\r\n\t[A\r\nk=1a\r\n[ B ] junk\r\nk=2b\r\n"},
        RewriteCase{"erased_section_written_again_goes_last", "[A]\r\nk=1\r\n[B]\r\n[a]\r\nk=2\r\n",
                    [](IniFile& ini) {
                        // Trace: this erase removes [A] and [a]. WriteString then adds a new [A]
                        // at the end, and the second erase removes it again.
                        ini.EraseSection("A");
                        ini.WriteString("A", "k", "3");
                        ini.EraseSection("A");
                        // Makes a fresh section spelled [a] at the end. The next line reads it
                        // back through "A", because names ignore case, and appends j=4, which
                        // gives "[a] k=4 j=4" after [B].
                        ini.WriteString("a", "k", "4");
                        ini.WriteString("A", "j", ini.ReadString("A", "k"));
                    },
                    "[B]\r\n[a]\r\nk=4\r\nj=4\r\n"},
        RewriteCase{"carriage_returns_read_are_written_back_as_read",
                    "[S]\r\nk=a\rb\r\nj=v\r\r\nc=x\r\r\n[T]\r\nn=1\r\n",
                    [](IniFile& ini) {
                        // "a\rb" and "v\r" hold CRs that were read from the file. Written back,
                        // they keep them, while the CRs passed in as new text on the lines below
                        // become spaces. The re-added S goes after T, and J takes the writer's
                        // spelling.
                        const QString k = ini.ReadString("S", "k");
                        const QString j = ini.ReadString("S", "j");
                        ini.EraseSection("S");
                        ini.WriteString("S", "k", k);
                        ini.WriteString("s", "J", j);
                        ini.WriteString("S", "c", "y\r");
                        ini.WriteString("T", "n", "1\r");
                    },
                    "[T]\r\nn=1 \r\n[S]\r\nk=a\rb\r\nJ=v\r\r\nc=y \r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// Files as other editors write them, read from disk: what one value reads as and the bytes a
// save would write, or the reason of the refusal.
struct LoadCase {
    const char* name;
    QByteArray bytes;
    QString section;
    // Read from section through the key "k". "(missing)" in a row means the key must not be found.
    QString value; // of the key "k"
    // The bytes ToBytes must give after loading, which shows the code page and line ends a save
    // would use.
    QByteArray saved = {};
    // When not empty, Load must throw ReadError with this reason, and the other fields are not
    // checked.
    QString refusal = {};
};

void PrintTo(const LoadCase& row, std::ostream* out)
{
    *out << row.name;
}

class IniLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(IniLoad, ReadsOtherEditorsFiles)
{
    const LoadCase& row = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kelmora.ini"));
    QFile file(path);
    // Load reads from disk, so each row's bytes are written to a real file first.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(row.bytes) == row.bytes.size());
    file.close();
    if (!row.refusal.isEmpty()) {
        try {
            IniFile::Load(path);
            // Reached only if Load returned. A throw of any type other than ReadError leaves the
            // test and fails it.
            ADD_FAILURE() << "loaded";
        } catch (const ReadError& error) {
            // Builds the expected message with ReadError itself from the native path and the
            // reason, so only the reason is checked here and not the message's wording.
            EXPECT_EQ(error.message(), ReadError(QDir::toNativeSeparators(path), row.refusal).message());
        }
        return;
    }
    const IniFile ini = IniFile::Load(path);
    EXPECT_EQ(ini.ReadString(row.section, "k", "(missing)"), row.value);
    // Compared as std::string so that a mismatch prints as text.
    EXPECT_EQ(ini.ToBytes().toStdString(), row.saved.toStdString());
}

// The one reason that all three UTF-16 rows expect.
const QString kUtf16 = QStringLiteral("il est codé en UTF-16, et non en Windows-1252");

// Valid UTF-8 is decoded as UTF-8 but saved in Windows-1252. Anything that is not valid UTF-8
// makes every byte one Windows-1252 character. CR alone ends lines only when there is no LF at
// all: with one LF, "[S]\rk=v" is a single line, so k is missing. A NUL byte is kept as a
// character. UTF-16, with or without a byte order mark, is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, IniLoad,
    ::testing::Values(
        LoadCase{"ascii", "[S]\r\nk=v\r\n", "S", "v", "[S]\r\nk=v\r\n"},
        LoadCase{"windows_1252", "[Pes\xe9" "e1]\r\nk=\x80\r\n", "Pes\u00e9e1", "\u20ac", "[Pes\xe9" "e1]\r\nk=\x80\r\n"},
        LoadCase{"utf8", "[Pes\xc3\xa9" "e1]\r\nk=H\xc3\xa9l\xc3\xa8ne \xe2\x82\xac\r\n", "Pes\u00e9e1",
                 "H\u00e9l\u00e8ne \u20ac", "[Pes\xe9" "e1]\r\nk=H\xe9l\xe8ne \x80\r\n"},
        // Not UTF-8: an overlong form, a surrogate, a sequence cut by the end of the file.
        LoadCase{"overlong_form", "[S]\r\nk=\xc0\xaf\xc3\xa9\r\n", "S", "\u00c0\u00af\u00c3\u00a9",
                 "[S]\r\nk=\xc0\xaf\xc3\xa9\r\n"},
        LoadCase{"surrogate", "[S]\r\nk=\xed\xa0\x80\r\n", "S", FromWindows1252("\xed\xa0\x80"),
                 "[S]\r\nk=\xed\xa0\x80\r\n"},
        LoadCase{"cut_sequence", "[S]\r\nk=\xc3", "S", "\u00c3", "[S]\r\nk=\xc3\r\n"},
        LoadCase{"lines_ending_in_cr", "x\r[S]\r\rk=v\rj=w\r", "S", "v", "x\r\n[S]\r\n\r\nk=v\r\nj=w\r\n"},
        LoadCase{"one_lf_makes_cr_part_of_lines", "[S]\rk=v\n", "S", "(missing)", "[S]\rk=v\r\n"},
        LoadCase{"stray_nul", QByteArray("[S]\r\nk=\0v\r\n", 11), "S", QString(QChar(0)) + "v",
                 QByteArray("[S]\r\nk=\0v\r\n", 11)},
        LoadCase{"utf16_little_endian_without_mark", QByteArray("[\0S\0]\0", 6), {}, {}, {}, kUtf16},
        LoadCase{"utf16_big_endian_without_mark", QByteArray("\0[\0S\0]", 6), {}, {}, {}, kUtf16},
        LoadCase{"utf16_with_mark", QByteArray("\xff\xfe[\0", 4), {}, {}, {}, kUtf16}),
    [](const auto& row) { return std::string(row.param.name); });

// A folder holding the file that is saved, and what a save leaves in it.
class IniSaveTest : public ::testing::Test {
protected:
    QString Path() const { return dir.filePath(QStringLiteral("kelmora.ini")); }
    QStringList Entries() const
    {
        // Hidden and system entries are listed too, so that a temporary left behind by a save
        // cannot slip past the checks.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        // A marker text, so that a missing file fails the comparison visibly.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    static IniFile Patient()
    {
        // The smallest patient file: one section with one key.
        IniFile ini;
        ini.WriteString("Enregistrement", "Nom", "Marie");
        return ini;
    }

    QTemporaryDir dir;
};

TEST_F(IniSaveTest, ALinkToAFileIsFollowedAndKept)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    QFile target(dir.filePath("real/patient.ini"));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.close();
    // The relative target is resolved from the link's own folder, so it points to
    // dir/real/patient.ini.
    ASSERT_TRUE(QFile::link("real/patient.ini", Path()));
    Patient().Save(Path());
    // The save writes through the link: the link stays a link and the target gets the bytes.
    EXPECT_TRUE(QFileInfo(Path()).isSymLink());
    EXPECT_EQ(Read(dir.filePath("real/patient.ini")), "[Enregistrement]\r\nNom=Marie\r\n");
    EXPECT_EQ(IniFile::Load(Path()).ReadString("Enregistrement", "Nom"), "Marie");
}

// For a FIFO, a folder and a link to nothing, the save throws WriteError. The entry keeps its type
// and inode, and no other file is left beside it.
TEST_F(IniSaveTest, AnythingButARegularFileStaysAndTheSaveFails)
{
    const struct {
        const char* name;
        bool (*make)(const QString& path);
    } cases[] = {
        {"fifo", [](const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"folder", [](const QString& path) { return QDir().mkdir(path); }},
        {"link_to_nothing", [](const QString& path) { return QFile::link("absent", path); }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Each case starts in an emptied folder, so the previous case's entry cannot be counted.
        QDir(dir.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        ASSERT_TRUE(row.make(Path()));
        struct stat before{};
        // lstat does not follow the link, so the link itself is compared and not its missing
        // target.
        ASSERT_EQ(lstat(QFile::encodeName(Path()).constData(), &before), 0);
        try {
            Patient().Save(Path());
            ADD_FAILURE() << "saved";
        } catch (const WriteError& error) {
            EXPECT_EQ(error.message(), "Impossible d'écrire dans " + QDir::toNativeSeparators(Path()));
        }
        struct stat after{};
        ASSERT_EQ(lstat(QFile::encodeName(Path()).constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        // Nothing but the entry itself: a temporary made for the failed save must be gone.
        EXPECT_EQ(Entries().join(' ').toStdString(), "kelmora.ini");
    }
}

TEST_F(IniSaveTest, TemporaryFilesOfKilledSavesGoAtTheNextSave)
{
    const auto make = [this](const char* name) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write("half") == 4;
    };
    // Only names of the form "kelmora.ini.en-cours-" plus six letters or digits are temporaries.
    // An unlocked one like this is removed.
    ASSERT_TRUE(make("kelmora.ini.en-cours-a1B2c3"));  // left by a killed save
    ASSERT_TRUE(make("kelmora.ini.en-cours-Zz9Zz9"));  // the file of a save still running
    // Seven characters after the prefix, so it does not fit the pattern and stays.
    ASSERT_TRUE(make("kelmora.ini.en-cours-backup1")); // not the pattern: the user's
    ASSERT_TRUE(make("kelmora.ini.backup"));
    ASSERT_TRUE(make("other.ini.en-cours-a1B2c3"));
    // Fits the pattern but is a folder, so it stays.
    ASSERT_TRUE(QDir(dir.path()).mkdir("kelmora.ini.en-cours-Folder"));
    const int running = open(QFile::encodeName(dir.filePath("kelmora.ini.en-cours-Zz9Zz9")).constData(), O_RDONLY);
    // The exclusive lock stands for a save in progress: a locked temporary must survive the
    // cleanup.
    ASSERT_EQ(flock(running, LOCK_EX), 0);

    Patient().Save(Path());
    // The lock is held until after the save, so the save sees it.
    close(running);
    // Of the files, only a1B2c3 is gone, and the save's own temporary is not left either.
    EXPECT_EQ(Entries().join(' ').toStdString(),
              "kelmora.ini kelmora.ini.backup kelmora.ini.en-cours-backup1 kelmora.ini.en-cours-Folder "
              "kelmora.ini.en-cours-Zz9Zz9 other.ini.en-cours-a1B2c3");
}

TEST_F(IniSaveTest, ASaveKeepsTheFilesPermissions)
{
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Owner read and write plus group read, which differ from a new file's usual mode, so a save
    // that made a fresh file with default permissions would be caught.
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QFile::Permissions before = QFile::permissions(Path());
    Patient().Save(Path());
    EXPECT_EQ(QFile::permissions(Path()), before);
}

} // namespace
