// The weigh-in journal's file: its lines as a spreadsheet reads them back, appends that keep
// every earlier byte, a failed append that leaves no half line, and the things that may stand
// at its place and must be left alone.

#include "NoPermissionOverride.h"
#include "SemicolonCsv.h"
#include "WeighInJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const JournalEntry kFirst{"12/03/2026", "Marie", "84", "-1", "16,6666666666667"};
const JournalEntry kSecond{"19/03/2026", "Marie", "84,5", "-0,799999999999997", "12,6984126984127"};

QStringList Fields(const JournalEntry& entry)
{
    return {entry.date, entry.name, entry.weight, entry.difference, entry.percentage};
}

// Appends to the journal at `path`, beside a patient file of the same folder.
void AppendToJournal(const QString& path, const JournalEntry& entry)
{
    WeighInJournal(path, QFileInfo(path).absolutePath() + QStringLiteral("/kelmora.ini")).Append(entry);
}

TEST(WeighInJournal, LinesQuoteWhatWouldSplitThemAndReadBackAsWritten)
{
    const struct {
        QStringList fields;
        QByteArray bytes;
    } cases[] = {
        {Fields(kFirst), "12/03/2026;Marie;84;-1;16,6666666666667\r\n"},
        {{"a", "Dupont; Marie", "b"}, "a;\"Dupont; Marie\";b\r\n"},
        {{"Marie \"Mimi\"", "\""}, "\"Marie \"\"Mimi\"\"\";\"\"\"\"\r\n"},
        {{"deux\nlignes", "deux\r\nlignes", "fin\r"}, "\"deux\nlignes\";\"deux\r\nlignes\";\"fin\r\"\r\n"},
        {{"", "Hélène", ""}, ";H\xc3\xa9l\xc3\xa8ne;\r\n"},
        {{"?", "0", "0"}, "?;0;0\r\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.fields.join('|').toStdString());
        EXPECT_EQ(JournalLine(row.fields), row.bytes);
        const auto read = ReadSemicolonCsv("\xef\xbb\xbf" + JournalLine(row.fields));
        ASSERT_TRUE(read.has_value());
        ASSERT_EQ(read->size(), 1u);
        EXPECT_EQ(read->front(), row.fields);
    }
}

TEST(WeighInJournal, IsNamedAfterThePatientFileBesideIt)
{
    EXPECT_EQ(JournalPathOf(QStringLiteral("/opt/kelmora/kelmora.ini")), "/opt/kelmora/kelmora-journal.csv");
    EXPECT_EQ(JournalPathOf(QStringLiteral("/opt/k/kelmora.2.ini")), "/opt/k/kelmora.2-journal.csv");
}

TEST(WeighInJournal, StartsWithItsHeaderAndOnlyEverGrows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kelmora-journal.csv"));
    AppendToJournal(path, kFirst);
    const QByteArray first = ReadBytes(path);
    EXPECT_EQ(first, "\xef\xbb\xbf" "Date;Nom;Poids (kg);Diff\xc3\xa9rence (kg);Diff\xc3\xa9rence (%)\r\n"
                     "12/03/2026;Marie;84;-1;16,6666666666667\r\n");
    AppendToJournal(path, kSecond);
    const QByteArray second = ReadBytes(path);
    EXPECT_TRUE(second.startsWith(first));
    const auto read = ReadSemicolonCsv(second);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 3u);
    EXPECT_EQ((*read)[2], Fields(kSecond));

    // An empty file, as a crash right after creating it leaves, gets its header.
    ASSERT_TRUE(WriteBytes(path, {}));
    AppendToJournal(path, kFirst);
    EXPECT_EQ(ReadBytes(path), first);
}

// What a crash may leave at the journal's end, and what the next append makes of it: a line that
// reads as one is closed, one that does not is moved whole to a file beside the journal (named
// by MovedAside), a torn header is moved aside and written again.
TEST(WeighInJournal, MendsWhatACrashLeftAtItsEndBeforeTheNextLine)
{
    const QByteArray header = JournalHeader();
    const QByteArray first = JournalLine(Fields(kFirst));
    const struct {
        const char* name;
        QByteArray left;   // the journal as the crash left it
        QByteArray kept;   // what stays before the new line
        QByteArray aside;  // what is moved aside, or nothing
    } cases[] = {
        {"unended line", header + "12/03/2026;Marie;84;-1;16,67", header + "12/03/2026;Marie;84;-1;16,67\r\n", {}},
        {"cut line", header + "12/03/2026;Marie;8", header, "12/03/2026;Marie;8"},
        {"NUL bytes", header + first + QByteArray(40, '\0'), header + first, QByteArray(40, '\0')},
        {"NULs then a line end", header + QByteArray(30, '\0') + "16,67\r\n", header,
         QByteArray(30, '\0') + "16,67\r\n"},
        {"open quote", header + "12/03/2026;\"Marie;84;-1;3\r\n", header, "12/03/2026;\"Marie;84;-1;3\r\n"},
        {"torn header", header.first(12), header, header.first(12)},
        {"whole header unended", header.chopped(2), header, {}},
        {"quoted line end", header + "1;\"a\r\nb\";3;4;5\r\n", header + "1;\"a\r\nb\";3;4;5\r\n", {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kelmora-journal.csv"));
        ASSERT_TRUE(WriteBytes(path, row.left));
        WeighInJournal journal(path, dir.filePath(QStringLiteral("kelmora.ini")));
        journal.Append(kSecond);
        EXPECT_EQ(ReadBytes(path), row.kept + JournalLine(Fields(kSecond)));
        if (row.aside.isEmpty()) {
            EXPECT_EQ(journal.MovedAside(), QString());
        } else {
            EXPECT_TRUE(journal.MovedAside().startsWith(path + QStringLiteral(".ligne-incomplète-")))
                << journal.MovedAside().toStdString();
            EXPECT_EQ(ReadBytes(journal.MovedAside()), row.aside);
        }
    }
}

// A file size limit a few bytes above the journal's size makes the append's write stop short,
// then fail, as on a disk that fills up in the middle of it.
TEST(WeighInJournal, AnAppendThatCannotFinishLeavesTheFileAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kelmora-journal.csv"));
    AppendToJournal(path, kFirst);
    const QByteArray before = ReadBytes(path);

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limit = saved;
    limit.rlim_cur = rlim_t(before.size() + 10);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    QString message;
    try {
        AppendToJournal(path, kSecond);
    } catch (const JournalWriteError& error) {
        message = error.message();
    }
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_EQ(message, JournalWriteError(QDir::toNativeSeparators(path), QStringLiteral("disque plein")).message());
    EXPECT_EQ(ReadBytes(path), before);
}

// What stands at a path, for comparing before and after.
QString Describe(const QString& path)
{
    struct stat status{};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("nothing");
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("link to ") + QFile::symLinkTarget(path);
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("fifo");
    if (S_ISCHR(status.st_mode))
        return QStringLiteral("device");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder");
    return QStringLiteral("file %1 ").arg(status.st_mode & 07777, 0, 8) + QString::fromLatin1(ReadBytes(path).toHex());
}

struct PlaceCase {
    const char* name;
    // Puts the thing at `path` in `folder`; false when this system cannot make it.
    bool (*make)(const QString& folder, const QString& path);
    // The reason the error gives.
    QString reason;
};

void PrintTo(const PlaceCase& row, std::ostream* out)
{
    *out << row.name;
}

const PlaceCase kRefusedPlaces[] = {
    {"fifo", [](const QString&, const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
     QStringLiteral("ce n'est pas un fichier ordinaire")},
    {"link_to_a_device",
     [](const QString& folder, const QString& path) {
         // A private copy of /dev/null; only root may make one.
         const QByteArray device = QFile::encodeName(folder + QStringLiteral("/null"));
         return mknod(device.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0 && QFile::link("null", path);
     },
     QStringLiteral("ce n'est pas un fichier ordinaire")},
    {"folder", [](const QString&, const QString& path) { return QDir().mkdir(path); },
     QStringLiteral("ce n'est pas un fichier ordinaire")},
    {"link_to_nothing", [](const QString&, const QString& path) { return QFile::link("absent.csv", path); },
     QStringLiteral("c'est un lien vers un fichier absent")},
    {"read_only_file",
     [](const QString&, const QString& path) {
         return WriteBytes(path, JournalHeader()) && QFile::setPermissions(path, QFile::ReadOwner);
     },
     QStringLiteral("écriture non autorisée")},
    {"read_only_folder",
     [](const QString& folder, const QString&) {
         return QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
     },
     QStringLiteral("écriture non autorisée")},
};

class RefusedPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(RefusedPlace, IsToldAndLeftAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kelmora-journal.csv"));
    if (!GetParam().make(dir.path(), path))
        GTEST_SKIP() << "this system cannot make it (not root?)";
    const QString before = Describe(path);
    QString message;
    {
        // As root too: the permissions count.
        NoPermissionOverride asAnyUser;
        try {
            AppendToJournal(path, kFirst);
        } catch (const JournalWriteError& error) {
            message = error.message();
        }
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (message.isEmpty() && GetParam().reason == QStringLiteral("écriture non autorisée"))
        GTEST_SKIP() << "this process writes where it may not and cannot give up that right";
    EXPECT_EQ(message, JournalWriteError(QDir::toNativeSeparators(path), GetParam().reason).message());
    EXPECT_EQ(Describe(path), before);
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedPlace, ::testing::ValuesIn(kRefusedPlaces),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(WeighInJournal, ALinkToARegularFileIsFollowedAndKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kelmora-journal.csv"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ailleurs")));
    const QString target = dir.filePath(QStringLiteral("ailleurs/journal.csv"));
    ASSERT_TRUE(WriteBytes(target, JournalHeader()));
    ASSERT_TRUE(QFile::link(QStringLiteral("ailleurs/journal.csv"), path));
    AppendToJournal(path, kFirst);
    EXPECT_EQ(ReadBytes(target), JournalHeader() + JournalLine(Fields(kFirst)));
    EXPECT_EQ(Describe(path), "link to " + target);
}

} // namespace
