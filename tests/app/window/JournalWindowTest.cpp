// The weigh-in journal through the real window: every weigh-in that enters the history is also
// appended to kelmora-journal.csv beside the patient file, whatever happens to the history, and a
// journal that cannot be written is told once without stopping the weigh-in.

#include "FormFixture.h"
#include "NoPermissionOverride.h"
#include "SemicolonCsv.h"
#include "WeighInJournal.h"

#include <QAction>
#include <QDate>
#include <QDir>

#include <cmath>

#include <sys/stat.h>

namespace {

const QStringList kHeader = {"Date", "Nom", "Poids (kg)", "Différence (kg)", "Différence (%)"};

class JournalWindow : public FormFixture {
protected:
    QString JournalPath() const { return dir.filePath(QStringLiteral("kelmora-journal.csv")); }
    QByteArray JournalBytes() const
    {
        QFile file(JournalPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The journal's records after its header, checked to read as a French spreadsheet does.
    std::vector<QStringList> JournalRows() const
    {
        const auto records = ReadSemicolonCsv(JournalBytes());
        EXPECT_TRUE(records.has_value()) << JournalBytes().toStdString();
        if (!records || records->empty())
            return {};
        EXPECT_EQ(records->front(), kHeader);
        return {records->begin() + 1, records->end()};
    }

    // A number of the window to two decimals, as the journal writes it (none of the tests' values
    // lies near a half, where rounding the shown text could differ from rounding the exact value).
    static QString Hundredths(QString shown)
    {
        const double value = std::round(shown.replace(',', '.').toDouble() * 100) / 100;
        return QString::number(value == 0 ? 0.0 : value, 'g', 15).replace('.', ',');
    }
    // One weigh-in through the menu, on the date `week` weeks after the first; returns the
    // journal row that the window's fields call for.
    QStringList WeighIn(int week, const QString& weight)
    {
        Field<QDateEdit>("DateEdit1")->setDate(QDate(2026, 1, 5).addDays(7 * week));
        Field("edPS")->setText(weight);
        form->findChild<QAction*>(QStringLiteral("raitementdelapese1"))->trigger();
        return {Field<QDateEdit>("DateEdit1")->text(), Text("edNom"), weight, Hundredths(Text("edPP")),
                Hundredths(Text("edPC"))};
    }
};

TEST_F(JournalWindow, KeepsEveryWeighInInOrderBeyondTheNineOfTheHistory)
{
    const QString name = QStringLiteral("Marie \"Mimi\"; Dupont");
    WriteSettings(SettingsFile(StatusDone(QStringLiteral("10")), kEmptyHistory, name));
    CreateShown();
    std::vector<QStringList> expected;
    for (int week = 0; week < 12; ++week) {
        expected.push_back(WeighIn(week, QString::number(84 - week * 0.5).replace('.', ',')));
        if (week == 8) {
            EXPECT_EQ(JournalRows(), expected);
        }
    }
    EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
    EXPECT_EQ(JournalRows(), expected);
    EXPECT_EQ(expected[11].mid(2), QStringList({"78,5", "-6,5", "108,33"}));
    EXPECT_TRUE(JournalBytes().contains(";\"Marie \"\"Mimi\"\"; Dupont\";84;-1;16,67\r\n"));
    // The history holds the last nine, unchanged by the journal.
    EXPECT_EQ(Text("aledPesee1"), "82,5");
    EXPECT_EQ(Text("aledPesee9"), "78,5");

    // A weigh-in that the evaluation refuses enters neither the history nor the journal.
    const QByteArray before = JournalBytes();
    Field("edPS")->setText(QStringLiteral("84.5"));
    form->findChild<QAction*>(QStringLiteral("raitementdelapese1"))->trigger();
    EXPECT_EQ(dialogs.Errors().size(), 1);
    EXPECT_EQ(JournalBytes(), before);
}

TEST_F(JournalWindow, OutlivesANewUserAndANewMonitoring)
{
    WriteSettings(SettingsFile(StatusDone(QStringLiteral("10")), kEmptyHistory));
    CreateShown();
    const QStringList marie = WeighIn(0, QStringLiteral("84"));
    dialogs.inputBoxAnswers = {QStringLiteral("Paul")};
    form->findChild<QAction*>(QStringLiteral("Nouveauutilisateur1"))->trigger();
    ASSERT_FALSE(form->isVisible());

    CreateShown();
    const QStringList paul = WeighIn(1, QStringLiteral("83"));
    form->findChild<QAction*>(QStringLiteral("Nouvellesurveillance1"))->trigger();
    ASSERT_TRUE(form->close());
    EXPECT_EQ(StoredText("edNom"), "");

    dialogs.inputBoxAnswers = {QStringLiteral("Zoé")};
    CreateShown();
    EXPECT_EQ(marie[1], "Marie");
    EXPECT_EQ(paul[1], "Paul");
    EXPECT_EQ(JournalRows(), std::vector<QStringList>({marie, paul}));
    EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
}

// The difference and the percentage of a new line, to two decimals, halves away from zero on the
// exact values the evaluation holds, trailing zeros dropped; the weight as typed; the window's
// own fields as they always were.
TEST_F(JournalWindow, WritesNumbersToTwoDecimalsAndTheWeightAsTyped)
{
    const struct {
        const char* weight;
        const char* shownDifference; // edPP, unchanged
        const char* difference;
        const char* percentage;
    } cases[] = {
        {"78,6", "-6,40000000000001", "-6,4", "106,67"},
        {"84,71875", "-0,28125", "-0,28", "4,69"}, // 4.6875 exactly: away from zero
        {"84,97", "-0,0300000000000011", "-0,03", "0,5"},
        {"85,00", "0", "0", "0"},
        {"91", "6", "6", "-100"},
    };
    WriteSettings(SettingsFile(StatusDone(QStringLiteral("10")), kEmptyHistory));
    CreateShown();
    std::vector<QStringList> expected;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.weight);
        WeighIn(int(expected.size()), QString::fromLatin1(row.weight));
        EXPECT_EQ(Text("edPP"), row.shownDifference);
        expected.push_back({Field<QDateEdit>("DateEdit1")->text(), "Marie", row.weight, row.difference, row.percentage});
    }
    EXPECT_EQ(JournalRows(), expected);
}

// The journal holds weigh-ins: the curve command alone, after a start or after a weigh-in,
// appends nothing, while it shifts the history as ever; each evaluation appends one line.
TEST_F(JournalWindow, TheCurveCommandAloneAppendsNothing)
{
    WriteSettings(SettingsFile(StatusDone(QStringLiteral("10")), kEmptyHistory));
    CreateShown();
    QAction* curve = form->findChild<QAction*>(QStringLiteral("racerlacourbe1"));
    ASSERT_NE(curve, nullptr);
    curve->trigger();
    EXPECT_FALSE(QFile::exists(JournalPath()));
    const QStringList weighIn = WeighIn(0, QStringLiteral("84"));
    curve->trigger();
    EXPECT_EQ(Text("aledPesee8"), "84");
    EXPECT_EQ(Text("aledPesee9"), "84");
    EXPECT_EQ(JournalRows(), std::vector<QStringList>({weighIn}));
    // Enter in the week's weight evaluates it: one more line.
    Field("edPS")->setFocus();
    QTest::keyClick(Field("edPS"), Qt::Key_Return);
    EXPECT_EQ(JournalRows().size(), 2u);
}

// « Nouvelle surveillance » empties the name field, as the help advises it before the first
// entries; the caption keeps the patient's name, and so do the journal's lines.
TEST_F(JournalWindow, LinesAfterANewMonitoringCarryTheCaptionsName)
{
    WriteSettings(SettingsFile(StatusDone(QStringLiteral("10")), kEmptyHistory, QStringLiteral("Zoé")));
    CreateShown();
    form->findChild<QAction*>(QStringLiteral("Nouvellesurveillance1"))->trigger();
    ASSERT_EQ(Text("edNom"), "");
    for (const auto& [field, text] : {std::pair{"edAge", "40"}, {"edTaille", "1,75"}, {"edPInitial", "85"}})
        Field(field)->setText(QString::fromLatin1(text));
    form->findChild<QAction*>(QStringLiteral("raitementdesdonnes1"))->trigger();
    WeighIn(0, QStringLiteral("84"));
    const std::vector<QStringList> rows = JournalRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1], "Zoé");
    EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
}

struct UnwritableCase {
    const char* name;
    // Makes the journal's place unwritable: `folder` holds the patient file, `path` the journal's place.
    bool (*make)(const QString& folder, const QString& path);
    QString reason;
    bool folderWritable; // else the probe of the right to write is a new file in the folder
};

void PrintTo(const UnwritableCase& row, std::ostream* out)
{
    *out << row.name;
}

const UnwritableCase kUnwritable[] = {
    {"read_only_folder",
     [](const QString& folder, const QString&) {
         return QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
     },
     QStringLiteral("écriture non autorisée"), false},
    {"read_only_journal",
     [](const QString&, const QString& path) {
         QFile file(path);
         return file.open(QIODevice::WriteOnly) && file.write(JournalHeader()) > 0
                && file.setPermissions(QFile::ReadOwner);
     },
     QStringLiteral("écriture non autorisée"), true},
    {"fifo", [](const QString&, const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
     QStringLiteral("ce n'est pas un fichier ordinaire"), true},
};

class UnwritableJournal : public JournalWindow, public ::testing::WithParamInterface<UnwritableCase> {
protected:
    // The folder writable again, for its removal.
    void TearDown() override
    {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

TEST_P(UnwritableJournal, IsToldOnceAndTheWeighInsGoOn)
{
    const UnwritableCase& row = GetParam();
    WriteSettings(SettingsFile(StatusDone(QStringLiteral("10")), kEmptyHistory));
    if (!row.make(dir.path(), JournalPath()))
        GTEST_SKIP() << "this system cannot make it";
    QStringList errors;
    QString stored;
    {
        // As root too: the permissions count.
        NoPermissionOverride asAnyUser;
        if (row.reason == QStringLiteral("écriture non autorisée")) {
            QFile probe(row.folderWritable ? JournalPath() : dir.filePath(QStringLiteral("essai")));
            if (probe.open(QIODevice::WriteOnly | QIODevice::Append))
                GTEST_SKIP() << "this process writes where it may not and cannot give up that right";
        }
        CreateShown();
        WeighIn(0, QStringLiteral("84"));
        WeighIn(1, QStringLiteral("83"));
        EXPECT_EQ(Text("aledPesee8"), "84");
        EXPECT_EQ(Text("aledPesee9"), "83");
        EXPECT_EQ(Text("edConseil"), "Félicitations ! Continuez, vous êtes sur la bonne voie...");
        // The patient file is saved all the same: in place where the folder refuses new files.
        EXPECT_TRUE(form->close());
        stored = StoredText(QStringLiteral("aledPesee9"));
        errors = dialogs.Errors();
    }

    const JournalWriteError expected(QDir::toNativeSeparators(JournalPath()), row.reason);
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors.front(), ErrorBoxText(expected.message()));
    EXPECT_EQ(errors.count(ErrorBoxText(expected.message())), 1);
    EXPECT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
    EXPECT_EQ(stored, "83");
}

INSTANTIATE_TEST_SUITE_P(Table, UnwritableJournal, ::testing::ValuesIn(kUnwritable),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
