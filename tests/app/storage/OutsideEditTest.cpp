// Keeping what another program wrote into the patient file: a version that differs from the
// one last loaded or saved is copied beside it, byte for byte, under a name of its own.

#include "OutsideEdit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

const QDateTime kNow(QDate(2026, 12, 14), QTime(18, 30, 5));

class OutsideEditTest : public ::testing::Test {
protected:
    QString Folder() const { return subfolder.isEmpty() ? dir.path() : dir.filePath(subfolder); }
    QString PatientPath() const { return Folder() + QStringLiteral("/kelmora.ini"); }
    void Write(const QByteArray& bytes) const
    {
        QFile file(PatientPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    // The file's bytes as a save reads them: nullopt when there is none.
    std::optional<QByteArray> Current() const
    {
        if (!QFile::exists(PatientPath()))
            return std::nullopt;
        return Read(PatientPath());
    }
    QStringList KeptFiles() const
    {
        return QDir(Folder()).entryList({QStringLiteral("kelmora.ini.modifié-*")}, QDir::Files, QDir::Name);
    }
    QTemporaryDir dir;
    QString subfolder; // a case's own folder within dir, or dir itself
};

TEST_F(OutsideEditTest, TheProgramsOwnLoadsAndSavesKeepNothing)
{
    OutsideEdit edit(PatientPath());
    edit.Remember(std::nullopt); // no file yet
    EXPECT_EQ(edit.KeepIfChanged(Current(), kNow), QString());

    Write("[Patient]\r\nAge=40\r\n");
    edit.Remember(QByteArrayView("[Patient]\r\nAge=40\r\n"));
    EXPECT_EQ(edit.KeepIfChanged(Current(), kNow), QString());

    // The same bytes written again by someone else: nothing to lose.
    Write("[Patient]\r\nAge=40\r\n");
    EXPECT_EQ(edit.KeepIfChanged(Current(), kNow), QString());

    // A file that went away leaves nothing to keep.
    QFile::remove(PatientPath());
    EXPECT_EQ(edit.KeepIfChanged(Current(), kNow), QString());
    EXPECT_TRUE(KeptFiles().isEmpty());
}

TEST_F(OutsideEditTest, ChangedOrNewFileIsKeptOnceByteForByte)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> before; // nullopt: no file when the program read it
        QByteArray outside;
    };
    const Case cases[] = {
        {"changed value", QByteArray("[Patient]\r\nPIni=95\r\n"), QByteArray("[Patient]\r\nPIni=96,2\r\n")},
        {"same size", QByteArray("Age=40"), QByteArray("Age=41")},
        {"made while none was there", std::nullopt, QByteArray("[Patient]\n\xe9\r\0x", 14)},
        {"emptied", QByteArray("[Patient]\r\n"), QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        subfolder = QString::fromLatin1(c.name);
        ASSERT_TRUE(QDir(dir.path()).mkdir(subfolder));
        if (c.before)
            Write(*c.before);
        OutsideEdit edit(PatientPath());
        const std::optional<QByteArray> before = Current();
        edit.Remember(before ? std::optional<QByteArrayView>(*before) : std::nullopt);
        Write(c.outside);

        const QString kept = edit.KeepIfChanged(Current(), kNow);
        EXPECT_EQ(kept, Folder() + QStringLiteral("/kelmora.ini.modifié-20261214-183005"));
        EXPECT_EQ(Read(kept), c.outside);
        EXPECT_EQ(Read(PatientPath()), c.outside); // the file itself is the save's business
        // Kept once: a save that failed and is tried again makes no second copy.
        EXPECT_EQ(edit.KeepIfChanged(Current(), kNow), QString());
        EXPECT_EQ(KeptFiles().size(), 1);
    }
}

TEST_F(OutsideEditTest, AnEarlierKeptVersionIsNeverReplaced)
{
    Write("first");
    OutsideEdit edit(PatientPath());
    edit.Remember(QByteArrayView("first"));
    Write("second");
    const QString earlier = edit.KeepIfChanged(Current(), kNow);
    Write("third");
    const QString later = edit.KeepIfChanged(Current(), kNow); // the same second
    EXPECT_EQ(later, earlier + QStringLiteral("-2"));
    EXPECT_EQ(Read(earlier), "second");
    EXPECT_EQ(Read(later), "third");
}

} // namespace
