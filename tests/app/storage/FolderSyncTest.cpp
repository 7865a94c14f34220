// The sync of the patient file's folder: a folder this process may write but not read cannot be
// opened for its sync, and that alone fails neither a save nor a first journal.

#include "IniFile.h"
#include "NoPermissionOverride.h"
#include "WeighInJournal.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

TEST(FolderSync, AFolderThatMayBeWrittenButNotReadTakesASaveAndAFirstJournal)
{
    QTemporaryDir dir;
    const QString patient = dir.filePath(QStringLiteral("kelmora.ini"));
    const QString journal = JournalPathOf(patient);
    IniFile ini;
    ini.WriteString("Enregistrement", "Nom", "Marie");
    ini.Save(patient);
    ini.WriteString("Enregistrement", "Nom", "Zoé");
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::WriteOwner | QFile::ExeOwner));
    {
        NoPermissionOverride asAnyUser;
        EXPECT_NO_THROW(ini.Save(patient));
        EXPECT_NO_THROW(WeighInJournal(journal, patient).Append({"12/03/2026", "Zoé", "84", "-1", "16,67"}));
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(IniFile::Load(patient).ReadString("Enregistrement", "Nom"), "Zoé");
    EXPECT_EQ(ReadBytes(journal), JournalHeader() + JournalLine(QStringList{"12/03/2026", "Zoé", "84", "-1", "16,67"}));
}

} // namespace
