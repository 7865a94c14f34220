// Nothing entered or written by another program is lost without a word: a weigh-in reaches
// the file when it enters the history, a version written from outside is kept beside the file
// before a save replaces it, and a close with nobody at the window always ends it.

#include "FormFixture.h"
#include "NoPermissionOverride.h"

#include <QDir>

namespace {

const QByteArray kPatient = SettingsFile(StatusDone(QStringLiteral("10")), kEmptyHistory);

class SessionEndTest : public FormFixture {
protected:
    QStringList KeptVersions() const
    {
        return QDir(dir.path()).entryList({QStringLiteral("kelmora.ini.modifié-*")}, QDir::Files);
    }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    // An edit of the file by another program: another initial weight and a section of its own.
    void EditFromOutside() const
    {
        PatientFile other = PatientFile::FromBytes(kPatient);
        other.texts["edPInitial"] = QStringLiteral("96,2");
        WriteSettings(other.Bytes() + "[Autre]\r\nCl\xe9=1\r\n");
    }
    void WeighIn(const char* weight, const char* difference) const
    {
        Field("edPS")->setText(QString::fromLatin1(weight));
        Field("edPP")->setText(QString::fromLatin1(difference));
        form->tlbtnCourbeClick();
    }
};

TEST_F(SessionEndTest, AnOutsideEditIsKeptNamedAndTheSaveGoesOn)
{
    WriteSettings(kPatient);
    Create();
    EditFromOutside();
    const QByteArray outside = ReadSettings();
    Field("edAge")->setText(QStringLiteral("41"));

    EXPECT_TRUE(form->close());
    ASSERT_EQ(KeptVersions().size(), 1);
    const QString kept = dir.filePath(KeptVersions().front());
    EXPECT_EQ(Read(kept), outside);
    EXPECT_EQ(dialogs.TextsOf(QStringLiteral("Information")),
              QStringList{"Le fichier du patient " + SettingsPath()
                          + " a été modifié par un autre programme pendant que Kelmora était ouvert. Cette autre "
                            "version est gardée telle quelle dans "
                          + kept + " ; Kelmora enregistre maintenant ses propres données dans " + SettingsPath() + "."});
    // The save writes the window's texts and keeps the other program's own section.
    EXPECT_EQ(StoredText("edAge"), "41");
    EXPECT_EQ(StoredText("edPInitial"), "85");
    EXPECT_TRUE(ReadSettings().contains("[Autre]\r\nCl\xe9=1\r\n"));
}

TEST_F(SessionEndTest, TheProgramsOwnSavesKeepNothingAside)
{
    WriteSettings(kPatient);
    CreateShown();
    WeighIn("84", "-1");
    Field("edAge")->setText(QStringLiteral("41"));
    form->tlbtnDonneesClick();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(KeptVersions().isEmpty());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SessionEndTest, AWeighInIsSavedWhenItEntersTheHistory)
{
    WriteSettings(kPatient);
    CreateShown();
    WeighIn("84", "-1");
    EXPECT_EQ(StoredText("aledPesee9"), "84");
    EXPECT_EQ(StoredText("aledRR9"), "-1");
    WeighIn("82,5", "-2,5");
    EXPECT_EQ(StoredText("aledPesee8"), "84");
    EXPECT_EQ(StoredText("aledPesee9"), "82,5");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SessionEndTest, AFailedSaveOfAWeighInIsShownAndTheProgramGoesOn)
{
    WriteSettings(kPatient);
    CreateShown();
    // Neither a new file in the folder nor a write in place.
    ASSERT_TRUE(QFile::setPermissions(SettingsPath(), QFile::ReadOwner));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    {
        const NoPermissionOverride asAUser;
        WeighIn("84", "-1");
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(SettingsPath(), QFile::ReadOwner | QFile::WriteOwner);
    // The save's error first; the journal beside the file, refused by the folder too, follows.
    const QStringList errors = dialogs.Errors();
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors.front(), "Impossible d'écrire dans " + SettingsPath() + ".");
    EXPECT_EQ(ReadSettings(), kPatient);
    EXPECT_EQ(Text("aledPesee9"), "84");
    // The next save (here the close) writes it.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(StoredText("aledPesee9"), "84");
}

TEST_F(SessionEndTest, UnattendedEndsAlwaysCloseAndSpeakOnStandardError)
{
    WriteSettings(kPatient);
    CreateShown();

    // The session manager's save: the window stays, the message goes to standard error.
    EditFromOutside();
    Field("edAge")->setText(QStringLiteral("41"));
    testing::internal::CaptureStderr();
    form->SaveUnattended();
    const std::string saved = testing::internal::GetCapturedStderr();
    ASSERT_EQ(KeptVersions().size(), 1);
    EXPECT_NE(saved.find(QFile::encodeName(dir.filePath(KeptVersions().front())).toStdString()), std::string::npos)
        << saved;
    EXPECT_EQ(StoredText("edAge"), "41");
    EXPECT_TRUE(form->isVisible());

    // A close after a signal: the save fails, the error goes to standard error, the window closes.
    const QByteArray before = ReadSettings();
    Field("edAge")->setText(QStringLiteral("42"));
    ASSERT_TRUE(QFile::setPermissions(SettingsPath(), QFile::ReadOwner));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    std::string failed;
    {
        const NoPermissionOverride asAUser;
        dialogSwitch.BeUnattended();
        testing::internal::CaptureStderr();
        EXPECT_TRUE(form->close());
        failed = testing::internal::GetCapturedStderr();
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(SettingsPath(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_NE(failed.find(("Impossible d'écrire dans " + SettingsPath()).toStdString()), std::string::npos) << failed;
    EXPECT_EQ(ReadSettings(), before);
    EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace
