// Finding and reading the colour-scheme file: any case of its name, and hostile files (a FIFO,
// a link to an endless device, an oversized file) that give the default colours at once. The
// test program runs under a time limit, so a read that blocks fails it.
#include "ColorScheme.h"
#include "ColorText.h"
#include "SchemeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace Dravento {

namespace {

const QByteArray kBlueScheme = "[Scheme1]\r\n1=clBlue\r\n";

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(SchemeFile, FoundInAnyCaseExactNameFirst)
{
    QTemporaryDir dir;
    EXPECT_EQ(dir.filePath(QStringLiteral("RAVUZOZ.INI")), FindSchemeFile(dir.path(), QStringLiteral("RAVUZOZ.INI")))
        << "missing: the exact name";
    WriteFile(dir.filePath(QStringLiteral("ravuzoz.ini")), kBlueScheme);
    EXPECT_EQ(dir.filePath(QStringLiteral("ravuzoz.ini")), FindSchemeFile(dir.path(), QStringLiteral("RAVUZOZ.INI")));
    WriteFile(dir.filePath(QStringLiteral("Ravuzoz.Ini")), kBlueScheme);
    EXPECT_EQ(dir.filePath(QStringLiteral("Ravuzoz.Ini")), FindSchemeFile(dir.path(), QStringLiteral("RAVUZOZ.INI")))
        << "several in other cases: the first in name order";
    WriteFile(dir.filePath(QStringLiteral("RAVUZOZ.INI")), kBlueScheme);
    EXPECT_EQ(dir.filePath(QStringLiteral("RAVUZOZ.INI")), FindSchemeFile(dir.path(), QStringLiteral("RAVUZOZ.INI")));
    const QString full = dir.filePath(QStringLiteral("ravuzoz.INI"));
    EXPECT_EQ(dir.filePath(QStringLiteral("RAVUZOZ.INI")), FindSchemeFile(QStringLiteral("/elsewhere"), full))
        << "a full path: its own folder, exact name first then any case";
}

TEST(SchemeFile, AFileAddedOrRenamedInAFolderUnchangedForLongIsFound)
{
    QTemporaryDir dir;
    // A folder last changed an hour ago: its listing may be kept from one look to the next.
    const auto age = [&] {
        const struct timeval hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        ASSERT_EQ(0, ::utimes(QFile::encodeName(dir.path()).constData(), hourAgo));
    };
    age();
    const QString name = QStringLiteral("RAVUZOZ.INI");
    EXPECT_EQ(dir.filePath(name), FindSchemeFile(dir.path(), name));
    WriteFile(dir.filePath(QStringLiteral("ravuzoz.ini")), kBlueScheme);
    EXPECT_EQ(dir.filePath(QStringLiteral("ravuzoz.ini")), FindSchemeFile(dir.path(), name)) << "added";
    age();
    EXPECT_EQ(dir.filePath(QStringLiteral("ravuzoz.ini")), FindSchemeFile(dir.path(), name));
    ASSERT_TRUE(QFile::rename(dir.filePath(QStringLiteral("ravuzoz.ini")), dir.filePath(QStringLiteral("Ravuzoz.ini"))));
    EXPECT_EQ(dir.filePath(QStringLiteral("Ravuzoz.ini")), FindSchemeFile(dir.path(), name)) << "renamed";
}

TEST(SchemeFile, ARenameWithinOneStepOfACoarseFolderTimeIsFound)
{
    // FAT keeps a folder's time in steps of two seconds: a rename within the step of the last
    // change leaves the time where it was. Here the step began 1.9 s ago.
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("ravuzoz.ini")), kBlueScheme);
    struct timeval now {};
    ::gettimeofday(&now, nullptr);
    const long long stepStart = (now.tv_sec * 1'000'000LL + now.tv_usec) - 1'900'000;
    const struct timeval step[2] = {{stepStart / 1'000'000, stepStart % 1'000'000},
                                    {stepStart / 1'000'000, stepStart % 1'000'000}};
    const QByteArray folder = QFile::encodeName(dir.path());
    ASSERT_EQ(0, ::utimes(folder.constData(), step));
    const QString name = QStringLiteral("RAVUZOZ.INI");
    EXPECT_EQ(dir.filePath(QStringLiteral("ravuzoz.ini")), FindSchemeFile(dir.path(), name));
    ASSERT_TRUE(QFile::rename(dir.filePath(QStringLiteral("ravuzoz.ini")), dir.filePath(QStringLiteral("Ravuzoz.Ini"))));
    ASSERT_EQ(0, ::utimes(folder.constData(), step));
    EXPECT_EQ(dir.filePath(QStringLiteral("Ravuzoz.Ini")), FindSchemeFile(dir.path(), name));
}

TEST(SchemeFile, HostileFilesGiveTheDefaultColoursAtOnce)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.ini"));
    ASSERT_EQ(0, ::mkfifo(QFile::encodeName(fifo).constData(), 0600));
    const QString zero = dir.filePath(QStringLiteral("zero.ini"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString folder = dir.filePath(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString oversized = dir.filePath(QStringLiteral("oversized.ini"));
    WriteFile(oversized, kBlueScheme + QByteArray(MaxSchemeFileSize, ' '));
    const QString largest = dir.filePath(QStringLiteral("largest.ini"));
    WriteFile(largest, kBlueScheme + QByteArray(MaxSchemeFileSize - kBlueScheme.size(), ' '));

    const struct {
        const char* name;
        QString path;
        bool read;
    } rows[] = {
        {"a FIFO without a writer", fifo, false},
        {"a link to /dev/zero", zero, false},
        {"a folder", folder, false},
        {"one byte over the limit", oversized, false},
        {"exactly at the limit", largest, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.read, ReadSchemeFile(row.path).has_value());
        EXPECT_EQ(row.read ? QColor(Qt::blue) : DefaultSlotColor(1), ColorSchemeSnapshot::Load(row.path).Color(1, 1));
    }
}

} // namespace Dravento
