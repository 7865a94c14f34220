// Patient files that the program must neither lose nor take for a first run: unreadable ones,
// things that are not regular files, other encodings, very long texts. Each row starts the real
// window on one, changes a field, closes the window and checks what stands at the file's place:
// files from other editors (UTF-8, lines ending in CR, carriage returns in values) load and are
// saved back whole.

#include "Errors.h"
#include "FormFixture.h"
#include "NoPermissionOverride.h"
#include "Windows1252.h"

#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>

#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using Dravento::FromWindows1252;

namespace {

const QByteArray kPatient = SettingsFile(StatusDone(QStringLiteral("10")), kEmptyHistory);

// What a save of the unchanged patient makes of the file `stored`: the sections it erases and
// writes anew go after the section of the name, which it does not erase and keeps in its place.
QByteArray SavedAgain(const QByteArray& stored)
{
    const qsizetype registration = stored.indexOf(SectionLine(SettingOf(QStringLiteral("edNom"))));
    return stored.sliced(registration) + stored.first(registration);
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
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
        return QStringLiteral("device %1:%2").arg(major(status.st_rdev)).arg(minor(status.st_rdev));
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder");
    QFile file(path);
    return QStringLiteral("file %1 ").arg(status.st_mode & 07777, 0, 8)
           + QString::fromLatin1((file.open(QIODevice::ReadOnly) ? file.readAll() : "unreadable").toHex());
}

struct HostileCase {
    const char* name;
    // Puts the hostile thing at `path` in `folder`; false when this system cannot make it.
    bool (*make)(const QString& folder, const QString& path);
    // The reason the error names for a file that is refused; empty for a file that loads.
    QString refusal;
    // For a file that loads: the bytes written at `path`, then what the window shows in edObjectif.
    QByteArray stored = {};
    int objectiveLength = 0;
    // The bytes the save leaves when they are not those of `stored` saved again (its first bytes
    // of a UTF-8 byte-order mark dropped), and the name the caption shows.
    QByteArray saved = {};
    QString patientName = QStringLiteral("Marie");
};

void PrintTo(const HostileCase& row, std::ostream* out)
{
    *out << row.name;
}

QByteArray WithObjective(const QByteArray& objective)
{
    PatientFile patient = PatientFile::FromBytes(kPatient);
    patient.texts.insert(QStringLiteral("edObjectif"), QString::fromLatin1(objective));
    return patient.Bytes();
}

QByteArray WithName(const QString& name)
{
    PatientFile patient = PatientFile::FromBytes(kPatient);
    patient.texts.insert(QStringLiteral("edNom"), name);
    return patient.Bytes();
}

QByteArray Replaced(QByteArray bytes, const QByteArray& before, const QByteArray& after)
{
    return bytes.replace(before, after);
}

// A file as a text editor saves it in UTF-16, without the byte-order mark.
QByteArray Utf16(const QByteArray& windows1252, QStringConverter::Encoding encoding)
{
    return QStringEncoder(encoding)(FromWindows1252(windows1252));
}

const QString kHelene = QStringLiteral("H\u00e9l\u00e8ne Martin");

// Carriage returns that values hold: a line ending in CR CR LF, a lone CR inside a field that
// the user may edit, and one in a history cell.
const QByteArray kCarriageReturns = Replaced(
    Replaced(Replaced(kPatient, "Med=71,5\r\n", "Med=71,5\r\r\n"), "PIni=85\r\n", "PIni=8\r5\r\n"),
    "Date=?\r\n", "Date=?\r\r\n");

const HostileCase kHostileCases[] = {
    {"no_read_permission",
     [](const QString&, const QString& path) {
         return WriteFile(path, kPatient) && QFile::setPermissions(path, QFile::WriteOwner);
     },
     QStringLiteral("lecture non autorisée")},
    {"fifo", [](const QString&, const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
     QStringLiteral("ce n'est pas un fichier ordinaire")},
    {"link_to_a_device",
     [](const QString& folder, const QString& path) {
         // A private copy of /dev/zero; only root may make one.
         const QByteArray device = QFile::encodeName(folder + QStringLiteral("/zero"));
         return mknod(device.constData(), S_IFCHR | 0600, makedev(1, 5)) == 0 && QFile::link("zero", path);
     },
     QStringLiteral("ce n'est pas un fichier ordinaire")},
    {"folder", [](const QString&, const QString& path) { return QDir().mkdir(path); },
     QStringLiteral("ce n'est pas un fichier ordinaire")},
    {"link_to_nothing", [](const QString&, const QString& path) { return QFile::link("absent.ini", path); },
     QStringLiteral("c'est un lien vers un fichier absent")},
    {"utf16", [](const QString&, const QString& path) { return WriteFile(path, QByteArray("\xff\xfe[\0P\0", 6)); },
     QStringLiteral("il est codé en UTF-16, et non en Windows-1252")},
    {"utf16_without_mark",
     [](const QString&, const QString& path) { return WriteFile(path, Utf16(kPatient, QStringConverter::Utf16LE)); },
     QStringLiteral("il est codé en UTF-16, et non en Windows-1252")},
    {"utf16_big_endian_without_mark",
     [](const QString&, const QString& path) { return WriteFile(path, Utf16(kPatient, QStringConverter::Utf16BE)); },
     QStringLiteral("il est codé en UTF-16, et non en Windows-1252")},
    {"utf8_byte_order_mark", nullptr, {}, "\xef\xbb\xbf" + kPatient, 3},
    {"utf8_text", nullptr, {}, FromWindows1252(WithName(kHelene)).toUtf8(), 3, SavedAgain(WithName(kHelene)), kHelene},
    {"utf8_text_with_mark", nullptr, {}, "\xef\xbb\xbf" + FromWindows1252(WithName(kHelene)).toUtf8(), 3,
     SavedAgain(WithName(kHelene)), kHelene},
    {"carriage_returns_in_values", nullptr, {}, kCarriageReturns, 3},
    {"lines_ending_in_carriage_returns", nullptr, {}, Replaced(kPatient, "\r\n", "\r"), 3, SavedAgain(kPatient)},
    {"stray_nul_byte", nullptr, {}, Replaced(kPatient, "Nom=Marie\r\n", QByteArray("Nom=Marie\r\nNote=\0\r\n", 19)), 3},
    {"value_of_40000_characters", nullptr, {}, WithObjective(QByteArray(40000, 'x')), 40000},
};

class HostileFile : public FormFixture, public ::testing::WithParamInterface<HostileCase> {
protected:
    QString FolderState() const
    {
        QStringList state;
        for (const QString& name :
             QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            state << name + QStringLiteral(": ") + Describe(dir.filePath(name));
        return state.join(QLatin1Char('\n'));
    }
};

TEST_P(HostileFile, IsNeitherLostNorSavedOver)
{
    const HostileCase& row = GetParam();
    if (row.make) {
        if (!row.make(dir.path(), SettingsPath()))
            GTEST_SKIP() << "this system cannot make it (not root?)";
    } else {
        WriteSettings(row.stored);
    }
    const QString before = FolderState();
    bool closed = false;
    {
        // As root too: the file's permissions count.
        NoPermissionOverride asAnyUser;
        if (row.name == std::string("no_read_permission") && QFile(SettingsPath()).open(QIODevice::ReadOnly))
            GTEST_SKIP() << "this process reads unreadable files and cannot give up that right";
        CreateShown();
        EXPECT_TRUE(dialogs.TextsOf(QStringLiteral("InputBox")).isEmpty()) << "taken for a first run";
        Field("edAge")->setText(row.refusal.isEmpty() ? QStringLiteral("40") : QStringLiteral("99"));
        closed = form->close();
    }
    EXPECT_TRUE(closed);

    if (!row.refusal.isEmpty()) {
        const ReadError expected(QDir::toNativeSeparators(SettingsPath()), row.refusal);
        EXPECT_EQ(dialogs.Errors().join('\n').toStdString(), expected.message().toStdString());
        EXPECT_EQ(FolderState().toStdString(), before.toStdString());
        return;
    }
    EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
    EXPECT_EQ(form->windowTitle(), "Kelmora 1.0 - Suivi du poids de " + row.patientName);
    EXPECT_EQ(Text("edObjectif").size(), row.objectiveLength);
    const QByteArray stored = row.stored.startsWith("\xef\xbb\xbf") ? row.stored.sliced(3) : row.stored;
    const QByteArray saved = row.saved.isEmpty() ? SavedAgain(stored) : row.saved;
    EXPECT_EQ(ReadSettings().toStdString(), saved.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Table, HostileFile, ::testing::ValuesIn(kHostileCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
