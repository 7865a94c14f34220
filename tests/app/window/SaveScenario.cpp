/*
 * Runs one folder-writing operation of the main window against a temporary folder, and gives the
 * helpers that tests use to read that folder back. Prepare writes the starting patient file, plus
 * a journal for WeighIn. Start builds a PatientFileSession and a TForm1 on that folder. Act and
 * FollowUp each drive the form through Run, which returns the error boxes shown during the call
 * followed by any KelmoraError thrown. Stop, also called by the destructor, drops the form before
 * the session. ReadFolder, ReadJournal, WithoutJournalDebt and HistoryHolds turn the folder's
 * bytes into values a test can compare.
 */
#include "SaveScenario.h"

#include "Errors.h"
#include "FormFixture.h"
#include "SemicolonCsv.h"
#include "WeighInJournal.h"

#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

// Nine weight texts handed to SettingsFile for the starting patient, written with a decimal comma
// like the weights that Act and FollowUp type.
constexpr std::array<const char*, 9> kWeights = {"86", "85,5", "85", "84,5", "84", "83,5", "83", "82,5", "82"};

// Gives nullopt both for an absent file and for one that cannot be opened, so the two cases look
// alike; an existing empty file gives an empty array instead.
std::optional<QByteArray> ReadIfThere(const QString& path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

const char* OperationName(Operation operation)
{
    // Indexed by the enum's value, so this order must follow the declaration of Operation: Save,
    // InPlaceSave, WeighIn, FirstWeighIn.
    static const char* const kNames[] = {"save", "in_place_save", "weigh_in", "first_weigh_in"};
    return kNames[int(operation)];
}

bool WeighsIn(Operation operation)
{
    // Both weigh-in kinds take the weigh-in path in Run, and the two saves take the age path.
    return operation == Operation::WeighIn || operation == Operation::FirstWeighIn;
}

FolderFiles ReadFolder(const QString& folder)
{
    const QDir dir(folder);
    // A missing file leaves its optional empty. The entry list includes hidden and system names
    // but not . and .., and it is sorted by name, so two listings of the same names compare equal.
    return {ReadIfThere(dir.filePath(QStringLiteral("kelmora.ini"))),
            ReadIfThere(dir.filePath(QStringLiteral("kelmora-journal.csv"))),
            dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)};
}

int JournalContent::count(const WeighInText& weighIn) const
{
    int n = 0;
    for (const QStringList& row : rows)
        n += row.size() == 5 && row[0] == weighIn.date && row[2] == weighIn.weight;
    return n;
}

JournalContent ReadJournal(const std::optional<QByteArray>& bytes)
{
    JournalContent content;
    // A missing journal and an empty one both read as whole, with no rows.
    if (!bytes || bytes->isEmpty())
        return content;
    const auto records = ReadSemicolonCsv(*bytes);
    // Bytes the CSV reader rejects are reported percent-encoded, with space, semicolon and comma
    // left as they are, so control bytes stay visible in the message.
    if (!records)
        return {false, QStringLiteral("not a whole CSV file: ") + QString::fromLatin1(bytes->toPercentEncoding(" ;,")), {}};
    const QByteArray header = JournalHeader();
    // The header is checked on the raw bytes after the parse, so a file that parses but starts
    // with another line is still refused.
    if (!bytes->startsWith(header))
        return {false, QStringLiteral("no header"), {}};
    // The first record is the header and is skipped, so rows holds only data lines.
    content.rows.assign(records->begin() + 1, records->end());
    for (const QStringList& row : content.rows) {
        // Every data line needs five fields and no NUL character. The first line that fails ends
        // the read with whole false, giving its fields joined by ';' as the reason.
        if (row.size() != 5 || row.join(QString()).contains(QChar(0)))
            return {false, QStringLiteral("a torn line: ") + row.join(u';'), {}};
    }
    return content;
}

std::optional<QByteArray> WithoutJournalDebt(const std::optional<QByteArray>& patient)
{
    // A missing patient file stays missing.
    if (!patient)
        return patient;
    IniFile ini = IniFile::FromBytes(*patient);
    // Only the Journal section goes; every other section is written back through IniFile::ToBytes.
    ini.EraseSection(QStringLiteral("Journal"));
    return ini.ToBytes();
}

bool HistoryHolds(const QByteArray& patient, const WeighInText& weighIn)
{
    const PatientFile file = PatientFile::FromBytes(patient);
    // Checks the nine history rows, aledDate1 to aledDate9 paired with aledPesee1 to aledPesee9. A
    // row matches only when both its date and its weight equal the weigh-in's texts.
    for (int row = 1; row <= 9; ++row) {
        const QString n = QString::number(row);
        if (file.texts.value("aledDate" + n) == weighIn.date && file.texts.value("aledPesee" + n) == weighIn.weight)
            return true;
    }
    return false;
}

SaveScenario::SaveScenario(Operation operation) : operation_(operation) {}

SaveScenario::~SaveScenario()
{
    // Stop resets the form before the session, so the form is gone before the session whose
    // pointer its environment holds.
    Stop();
}

QString SaveScenario::PatientPath() const
{
    return dir_.filePath(QStringLiteral("kelmora.ini"));
}

QByteArray SaveScenario::StartingPatient()
{
    return SettingsFile(StatusDone(QStringLiteral("10")), kWeights);
}

QByteArray SaveScenario::StartingJournal()
{
    // One earlier weigh-in under the header. Its date comes before the March 2024 dates that Run
    // enters, so it stays the oldest line.
    return JournalHeader() + JournalLine(QStringList{"01/02/2024", "Marie", "82", "- 0,5", "- 3,5"});
}

void SaveScenario::Prepare() const
{
    QFile patient(PatientPath());
    // A failed open writes nothing and raises no error.
    if (patient.open(QIODevice::WriteOnly))
        patient.write(StartingPatient());
    // Only WeighIn starts with a journal; FirstWeighIn and both saves start from the patient file
    // alone.
    if (operation_ == Operation::WeighIn) {
        QFile journal(JournalPathOf(PatientPath()));
        if (journal.open(QIODevice::WriteOnly))
            journal.write(StartingJournal());
    }
}

void SaveScenario::Start()
{
    // The old form is dropped before the assignment below destroys the old session, because that
    // form holds the old session's raw pointer.
    form_.reset();
    session_ = std::make_unique<PatientFileSession>(PatientPath());
    // The environment gives the form the session, the dialog switch built on dialogs_, and a path
    // for Kelmora.html inside the same folder.
    form_ = std::make_unique<TForm1>(
        TForm1::Environment{session_.get(), &dialogSwitch_, dir_.filePath(QStringLiteral("Kelmora.html"))});
    form_->show();
    form_->activateWindow();
    // A window that never becomes active only logs a warning, and the scenario goes on.
    if (!QTest::qWaitForWindowActive(form_.get()))
        qWarning("the window did not become active");
}

void SaveScenario::Stop()
{
    form_.reset();
    session_.reset();
}

QStringList SaveScenario::Act()
{
    // Act uses age 101, day 1 and weight 80,5, while FollowUp uses 98, day 2 and 80, so each run
    // leaves its own value in the file.
    return Run(QStringLiteral("101"), 1, QStringLiteral("80,5"), first_);
}

QStringList SaveScenario::FollowUp()
{
    return Run(QStringLiteral("98"), 2, QStringLiteral("80"), second_);
}

QStringList SaveScenario::Run(const QString& age, int day, const QString& weight, WeighInText& weighIn)
{
    // Counts the error boxes already shown, so that only those raised by this run are returned.
    const qsizetype shown = dialogs_.Errors().size();
    QStringList reported;
    try {
        if (WeighsIn(operation_)) {
            form_->findChild<QDateEdit*>(QStringLiteral("DateEdit1"))->setDate(QDate(2024, 3, day));
            form_->findChild<QLineEdit*>(QStringLiteral("edPS"))->setText(weight);
            form_->tlbtnPeseeClick();
            // Reads back history row 9 as the form shows it after the weigh-in, and stores it
            // through the reference into first_ or second_.
            weighIn = {form_->findChild<QLineEdit*>(QStringLiteral("aledDate9"))->text(),
                       form_->findChild<QLineEdit*>(QStringLiteral("aledPesee9"))->text()};
        } else {
            form_->findChild<QLineEdit*>(QStringLiteral("edAge"))->setText(age);
            form_->SauveOptions();
        }
    } catch (const KelmoraError& error) {
        // A thrown KelmoraError counts as a reported failure and is placed after the boxes.
        reported << error.message();
    }
    // For example, with 2 earlier errors and 1 new box, mid(2) keeps that one box, followed by any
    // thrown message.
    return dialogs_.Errors().mid(shown) + reported;
}
