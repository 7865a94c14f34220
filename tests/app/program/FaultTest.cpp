// The settings file under faults: a save that cannot be written (a read-only folder, a file
// replaced while the window is open, text the code page cannot hold), a process killed while it
// saves, and texts at the limits of what the file holds.

#include "FileSizeSignal.h"
#include "FormFixture.h"
#include "NoPermissionOverride.h"
#include "PatientTextSets.h"
#include "QtPrinters.h"
#include "Windows1252.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringEncoder>

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ostream>
#include <vector>

using Dravento::FromWindows1252;

namespace {

// A patient whose texts all differ from what the tests type.
const QByteArray kStoredPatient = SettingsFile(StatusDone(QStringLiteral("10")), kEmptyHistory);

class FaultTest : public FormFixture {
protected:
    // The window on the stored patient, one field changed so that a save has something new.
    void OpenChangedPatient()
    {
        WriteSettings(kStoredPatient);
        CreateShown();
        ASSERT_TRUE(dialogs.shown.empty());
        Field("edAge")->setText(QStringLiteral("99"));
    }
    QString ErrorText() const
    {
        return QStringLiteral("Impossible d'écrire dans ") + QDir::toNativeSeparators(SettingsPath())
               + QLatin1Char('.');
    }
    QString QuitUnsavedQuestion() const
    {
        return QStringLiteral("L'enregistrement dans ") + QDir::toNativeSeparators(SettingsPath())
               + QStringLiteral(" a échoué. Quitter sans enregistrer ?");
    }
    QStringList FolderEntries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

// A folder that takes no new file. A patient file that may be written is written over in place;
// one that may not keeps the window open at the first close, and each later close asks whether
// to quit without saving ("Non" keeps the window, "Oui" quits and writes nothing).
struct ReadOnlyFolderCase {
    const char* name;
    mode_t file; // the patient file's permissions
    bool saved;
};

void PrintTo(const ReadOnlyFolderCase& row, std::ostream* out)
{
    *out << row.name;
}

const ReadOnlyFolderCase kReadOnlyFolderCases[] = {
    {"writable_file", 0640, true},
    {"read_only_file", 0440, false},
};

class ReadOnlyFolder : public FaultTest, public ::testing::WithParamInterface<ReadOnlyFolderCase> {};

TEST_P(ReadOnlyFolder, SavesInPlaceOrLetsTheUserLeave)
{
    const ReadOnlyFolderCase& row = GetParam();
    OpenChangedPatient();
    const QByteArray path = QFile::encodeName(SettingsPath());
    ASSERT_EQ(chmod(path.constData(), row.file), 0);
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    dialogs.questionAnswers = {false, true};
    std::vector<bool> closes;
    bool probeWritten = false;
    {
        NoPermissionOverride asAnyUser;
        probeWritten = QFile(dir.filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
        for (int attempt = 0; !probeWritten && attempt < 3 && form->isVisible(); ++attempt)
            closes.push_back(form->close());
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (probeWritten)
        GTEST_SKIP() << "this process writes into read-only folders and cannot give up that right";

    EXPECT_EQ(FolderEntries(), QStringList{"kelmora.ini"});
    struct stat status{};
    ASSERT_EQ(stat(path.constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, row.file);
    if (row.saved) {
        EXPECT_EQ(closes, std::vector<bool>{true});
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text.toStdString();
        PatientFile expected = PatientFile::FromBytes(kStoredPatient);
        expected.texts.insert(QStringLiteral("edAge"), QStringLiteral("99"));
        IniFile saved = IniFile::FromBytes(kStoredPatient);
        expected.SaveInto(saved);
        EXPECT_EQ(ReadSettings().toStdString(), saved.ToBytes().toStdString());
        return;
    }
    EXPECT_EQ(closes, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(dialogs.Errors(), QStringList{ErrorText()});
    EXPECT_EQ(dialogs.TextsOf(QStringLiteral("Question")), QStringList(2, QuitUnsavedQuestion()));
    EXPECT_EQ(dialogs.shown.back().caption, kApplicationTitle);
    EXPECT_EQ(ReadSettings(), kStoredPatient);
}

INSTANTIATE_TEST_SUITE_P(Table, ReadOnlyFolder, ::testing::ValuesIn(kReadOnlyFolderCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The patient file replaced while the window is open by something it cannot read: the close is a
// failed save, the window keeps what was typed, and once the file is back a close saves it.
struct ReplacedFileCase {
    const char* name;
    bool (*replace)(const QString& path);
};

void PrintTo(const ReplacedFileCase& row, std::ostream* out)
{
    *out << row.name;
}

bool WriteUtf16(const QString& path, QStringConverter::Encoding encoding)
{
    QFile file(path);
    const QByteArray bytes = QStringEncoder(encoding)(FromWindows1252(kStoredPatient));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

const ReplacedFileCase kReplacedFileCases[] = {
    {"by_a_folder", [](const QString& path) { return QFile::remove(path) && QDir().mkdir(path); }},
    {"by_utf16_text", [](const QString& path) { return WriteUtf16(path, QStringConverter::Utf16); }},
    {"by_utf16_text_without_mark", [](const QString& path) { return WriteUtf16(path, QStringConverter::Utf16LE); }},
};

class ReplacedFile : public FaultTest, public ::testing::WithParamInterface<ReplacedFileCase> {
protected:
    // The file's bytes, or what stands there instead.
    QByteArray Standing() const
    {
        return QFileInfo(SettingsPath()).isDir() ? QByteArray("folder") : ReadSettings();
    }
};

TEST_P(ReplacedFile, IsAFailedSaveThatKeepsTheSession)
{
    OpenChangedPatient();
    ASSERT_TRUE(GetParam().replace(SettingsPath()));
    const QByteArray replaced = Standing();

    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(dialogs.Errors(), QStringList{ErrorText()});
    EXPECT_EQ(Text("edAge"), "99");
    EXPECT_EQ(Standing(), replaced);

    // The file back: the next close saves what the window held.
    QDir().rmdir(SettingsPath());
    WriteSettings(kStoredPatient);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(dialogs.Errors(), QStringList{ErrorText()});
    EXPECT_TRUE(dialogs.TextsOf(QStringLiteral("Question")).isEmpty());
    EXPECT_EQ(StoredText(QStringLiteral("edAge")), "99");
}

INSTANTIATE_TEST_SUITE_P(Table, ReplacedFile, ::testing::ValuesIn(kReplacedFileCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A patient file in UTF-8 with a character that Windows-1252 cannot hold loads, and the save is
// refused before anything is written.
TEST_F(FaultTest, Utf8TextThatWindows1252CannotHoldIsNotSaved)
{
    const QString name = QStringLiteral("\u0141ukasz");
    const QByteArray utf8 = FromWindows1252(kStoredPatient).replace(QStringLiteral("Nom=Marie"), "Nom=" + name).toUtf8();
    WriteSettings(utf8);
    CreateShown();
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text.toStdString();
    EXPECT_EQ(Text("edAge"), "40");
    Field("edAge")->setText(QStringLiteral("99"));

    EXPECT_FALSE(form->close());
    const QString expected = QStringLiteral("Impossible d'écrire dans ") + QDir::toNativeSeparators(SettingsPath())
                             + QStringLiteral(" (il est écrit en UTF-8 et contient « \u0141 », un caractère que "
                                              "Windows-1252 ne peut pas coder)");
    EXPECT_EQ(dialogs.Errors(), QStringList{expected});
    EXPECT_EQ(ReadSettings(), utf8);
    EXPECT_EQ(FolderEntries(), QStringList{"kelmora.ini"});
}

// A save by root gives the file back to its owner and group.
TEST_F(FaultTest, SaveKeepsTheOwnerAndTheGroup)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    OpenChangedPatient();
    const QByteArray path = QFile::encodeName(SettingsPath());
    ASSERT_EQ(chown(path.constData(), 4242, 4343), 0);
    ASSERT_EQ(chmod(path.constData(), 0640), 0);

    EXPECT_TRUE(form->close());
    struct stat status{};
    ASSERT_EQ(stat(path.constData(), &status), 0);
    EXPECT_EQ(status.st_uid, 4242u);
    EXPECT_EQ(status.st_gid, 4343u);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(StoredText(QStringLiteral("edAge")), "99");
}

// What the child that saves under a file-size limit saw.
struct LimitedSave {
    bool closed = true;
    QStringList errors;
};

// Closes the window in a child process whose files may not grow past `limit` bytes, with the
// program's own signal setup, and reports what the child saw.
LimitedSave CloseUnderFileSizeLimit(QWidget& window, const ScriptedDialogs& dialogs, rlim_t limit)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        IgnoreFileSizeSignal();
        rlimit fileSize{};
        getrlimit(RLIMIT_FSIZE, &fileSize);
        fileSize.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &fileSize);
        const bool closed = window.close();
        const QByteArray report = QByteArray(closed ? "1" : "0") + dialogs.Errors().join(u'\n').toUtf8();
        const ssize_t written = write(channel[1], report.constData(), size_t(report.size()));
        _exit(written == report.size() ? 0 : 3);
    }
    close(channel[1]);
    QByteArray report;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, n);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || report.isEmpty())
        return {true, {QStringLiteral("the child ended with wait status %1").arg(status)}};
    return {report.front() == '1', QString::fromUtf8(report.mid(1)).split(u'\n', Qt::SkipEmptyParts)};
}

TEST_F(FaultTest, SaveBeyondTheFileSizeLimitKeepsTheWindowAndTheOldFile)
{
    OpenChangedPatient();
    const LimitedSave seen = CloseUnderFileSizeLimit(*form, dialogs, rlim_t(kStoredPatient.size() / 2));
    EXPECT_FALSE(seen.closed);
    EXPECT_EQ(seen.errors, QStringList{ErrorText()});
    EXPECT_EQ(ReadSettings(), kStoredPatient);
    EXPECT_EQ(FolderEntries(), QStringList{"kelmora.ini"});
}

// The saver helper, its output read a line at a time.
class Saver {
public:
    explicit Saver(const QString& settingsPath)
    {
        int channel[2];
        if (pipe(channel) != 0)
            return;
        const QByteArray path = settingsPath.toLocal8Bit();
        pid_ = fork();
        if (pid_ == 0) {
            dup2(channel[1], STDOUT_FILENO);
            close(channel[0]);
            close(channel[1]);
            execl(SETTINGS_SAVER, SETTINGS_SAVER, path.constData(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(channel[1]);
        output_ = channel[0];
    }
    ~Saver()
    {
        Kill();
        if (output_ >= 0)
            close(output_);
    }
    Saver(const Saver&) = delete;
    Saver& operator=(const Saver&) = delete;

    // Waits for the next finished save, at most `timeout`; false when none came.
    bool WaitForSave(std::chrono::nanoseconds timeout)
    {
        for (;;) {
            if (const qsizetype end = pending_.indexOf('\n'); end >= 0) {
                pending_.remove(0, end + 1);
                return true;
            }
            pollfd ready{output_, POLLIN, 0};
            const timespec limit{time_t(timeout.count() / 1000000000), long(timeout.count() % 1000000000)};
            if (ppoll(&ready, 1, &limit, nullptr) <= 0)
                return false;
            char buffer[256];
            const ssize_t n = read(output_, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            pending_.append(buffer, n);
        }
    }
    // SIGKILL, then the child is reaped; true when it was still running (not dead on its own).
    bool Kill()
    {
        if (pid_ <= 0)
            return false;
        int status = 0;
        const bool running = waitpid(pid_, &status, WNOHANG) == 0;
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return running;
    }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    QByteArray pending_;
};

TEST_F(FaultTest, KilledWhileSavingLeavesTheOldOrTheNewTextsNeverAMix)
{
    Create();
    FillPatientSet(*form, 0);
    form->SauveOptions();

    constexpr int kKills = 30;
    constexpr auto kPatience = std::chrono::seconds(60); // for a slow start under the sanitizers
    QRandomGenerator random(20260314);
    int seen[2] = {0, 0};
    for (int kill = 0; kill < kKills; ++kill) {
        Saver saver(SettingsPath());
        // One save at least, so that the file changes between kills; then a random number of
        // further saves, and the kill at a random moment inside the save after them.
        ASSERT_TRUE(saver.WaitForSave(kPatience)) << "kill " << kill;
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(saver.WaitForSave(kPatience)) << "kill " << kill;
        const auto oneSave = std::chrono::steady_clock::now() - start;
        for (int more = int(random.bounded(3)); more > 0; --more)
            ASSERT_TRUE(saver.WaitForSave(kPatience)) << "kill " << kill;
        saver.WaitForSave(oneSave * random.bounded(1000) / 1000);
        ASSERT_TRUE(saver.Kill()) << "the saver ended on its own at kill " << kill;

        FillPatientSet(*form, 0);
        form->findChild<QLineEdit*>(QStringLiteral("edAge"))->setText(QStringLiteral("neither"));
        form->ChargeOptions();
        const int set = PatientSetShown(*form);
        ASSERT_NE(set, -1) << "after kill " << kill << " the file holds a mix:\n" << ReadSettings().constData();
        ++seen[set];
    }
    // Each save alternates the sets: both must have been found after some kill.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

struct LimitCase {
    const char* name;
    QString (*text)(int field); // the text of the field with this index
};

void PrintTo(const LimitCase& row, std::ostream* out)
{
    *out << row.name;
}

QString Repeat(const QString& pattern, int length)
{
    QString text;
    while (text.size() < length)
        text += pattern;
    return text.left(length);
}

const LimitCase kLimitCases[] = {
    {"full_length", [](int field) { return Repeat(QStringLiteral("%1é=;[\"' ").arg(field), 255); }},
    {"equals_semicolon_bracket", [](int field) { return QStringLiteral("a=%1;b[c]=d").arg(field); }},
    {"bracket_first", [](int field) { return QStringLiteral("[Patient%1]").arg(field); }},
    {"quotes", [](int field) { return QStringLiteral("\"%1\" 'x'").arg(field); }},
    {"spaces_around", [](int field) { return QStringLiteral("   %1 =  ").arg(field); }},
    {"only_spaces", [](int field) { return QString(field % 5 + 1, QLatin1Char(' ')); }},
    {"semicolon_first", [](int field) { return QStringLiteral(";%1").arg(field); }},
};

class LimitTexts : public FaultTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitTexts, SaveAndLoadGiveEveryTextBackUnchanged)
{
    const QStringList names = StoredFieldNames();
    // The name arrives through the name prompt, as long as the prompt allows.
    const QString name = GetParam().text(int(names.size()) - 1);
    dialogs.inputBoxAnswers = {name};
    Create();
    ASSERT_EQ(Text("edNom"), name);
    for (int i = 0; i < names.size() - 1; ++i)
        Field(qPrintable(names[i]))->setText(GetParam().text(i));
    form->SauveOptions();

    form.reset();
    Create();
    EXPECT_EQ(form->windowTitle(), "Kelmora 1.0 - Suivi du poids de " + name);
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(Text(qPrintable(names[i])), GetParam().text(i)) << names[i].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, LimitTexts, ::testing::ValuesIn(kLimitCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
