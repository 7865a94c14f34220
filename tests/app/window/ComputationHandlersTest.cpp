// The initial status, the weigh-in and the data report on the real window: what
// they write, in which fields, and what a failure leaves as it was.

#include "HandlersFixture.h"
#include "TextContrast.h"

#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>

namespace {

// Fixture for the initial status button: each test starts from the male patient file with nine
// history weights, 91 down to 83, so an overwrite of row nine can be told apart from a shift.
class InitialStatusWindow : public HandlersFixture {
protected:
    void SetUp() override
    {
        WriteSettings(SettingsFile(kMalePatient, {"91", "90", "89", "88", "87", "86", "85", "84", "83"}));
        Create();
    }
    // Fills the three status inputs and checks one sex button; the default is RadioButton2, and
    // the first test reads "10" back as the saved sex after checking RadioButton1.
    void Enter(const QString& age, const QString& height, const QString& weight, bool female = false)
    {
        SetText("edAge", age);
        SetText("edTaille", height);
        SetText("edPInitial", weight);
        Field<QRadioButton>(female ? "RadioButton1" : "RadioButton2")->setChecked(true);
    }
};

TEST_F(InitialStatusWindow, WritesTheResultsOverwritesRowNineAndSaves)
{
    Enter("30", "1,65", "60", true);
    Run([&] { form->tlbtnDonneesClick(); });
    EXPECT_EQ(Text("edMB"), "1399");
    // 22,04 is 60 / 1,65², that is 60 / 2,7225 ≈ 22,038, written with two decimals and a decimal
    // comma.
    EXPECT_EQ(Text("edIMC"), "22,04");
    EXPECT_EQ(Text("edPMin"), "54");
    EXPECT_EQ(Text("edPMax"), "68");
    // The median is the middle of the range: (54 + 68) / 2 = 61.
    EXPECT_EQ(Text("edMediane"), "61");
    // 60 lies inside 54..68, which gives an objective of 0; CurveTest shows "- 6" for 85 against a
    // maximum of 79.
    EXPECT_EQ(Text("edObjectif"), "0");

    // Row 9 replaced, the other rows not shifted.
    const QString date = Field<QDateEdit>("DateEdit1")->text();
    // Only row nine's 83 is gone: rows seven and eight still hold 85 and 84, and the new row takes
    // the date field's text, the initial weight and 0.
    EXPECT_EQ(History().mid(6), QStringList({"?|85|0", "?|84|0", date + "|60|0"}));
    const PatientFile saved = PatientFile::FromBytes(ReadSettings());
    EXPECT_EQ(saved.sex, "10");
    // Every status result and row nine must reach the saved file, not only the window.
    const std::map<QString, QString> expected = {
        {"edAge", "30"},   {"edTaille", "1,65"}, {"edPInitial", "60"}, {"edMB", "1399"},     {"edIMC", "22,04"},
        {"edPMin", "54"},  {"edPMax", "68"},     {"edMediane", "61"},  {"edObjectif", "0"},  {"aledDate9", date},
        {"aledPesee9", "60"}, {"aledRR9", "0"}};
    for (const auto& [field, text] : expected)
        EXPECT_EQ(saved.texts.value(field), text) << field.toStdString();
    // Joining the errors into the failure message shows which dialogs appeared, if any did.
    EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('|').toStdString();
}

TEST_F(InitialStatusWindow, InitialWeightIsCopiedAsTyped)
{
    Enter("70", "1,58", "49,5", true);
    Run([&] { form->tlbtnDonneesClick(); });
    EXPECT_EQ(Text("edObjectif"), "+ 9,5");
    // The initial weight enters the history as it was typed, decimal comma included, and is not
    // rewritten from a number.
    EXPECT_EQ(Text("aledPesee9"), "49,5");
}

TEST_F(InitialStatusWindow, BmiBandsColourTheBmiFieldReadablyOnLightAndDarkThemes)
{
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    const QPalette before = QApplication::palette();
    // Runs every band once under the current palette and once under a dark one, because a band
    // colour has to stay readable against either theme's text.
    for (const QPalette& theme : {before, dark}) {
        SCOPED_TRACE(theme.color(QPalette::Base).name().toStdString());
        QApplication::setPalette(theme);
        // The window is created again after each palette change, so that it starts from that
        // theme.
        Create();
        // Run one after the other on the same field, so each band also replaces the previous colours.
        const struct {
            const char* weight;
            QString bmi;
            QColor colour; // invalid: the window's own colour
        } bands[] = {
            {"60", "15", QColor(255, 255, 0)}, {"76", "19", QColor(128, 128, 0)}, {"120", "30", QColor(255, 0, 0)},
            {"100", "25", QColor()},           {"160", "40", QColor(128, 0, 128)}, {"161", "40,25", QColor(255, 0, 255)},
            {"80", "20", QColor()},
        };
        // With a height of 2 the BMI is weight / 4: 60 gives 15, 76 gives 19, 120 gives 30, 100
        // gives 25, 160 gives 40 and 161 gives 40,25. The bands for 25 and 20 (weight 80) carry no
        // colour of their own.
        for (const auto& band : bands) {
            SCOPED_TRACE(band.weight);
            Enter("40", "2", band.weight);
            Run([&] { form->tlbtnDonneesClick(); });
            EXPECT_EQ(Text("edIMC"), band.bmi);
            // An invalid band colour means no band, so the field must show the window's own
            // colour.
            const QColor expected = band.colour.isValid() ? band.colour : WindowColour();
            EXPECT_EQ(BmiColour().name(), expected.name());
            const QColor text = Field("edIMC")->palette().color(QPalette::Text);
            // A coloured band must also set a text colour that reaches kReadableContrast against
            // it. An uncoloured band must bring back the theme's text colour, which the final band
            // (80) checks right after magenta.
            if (band.colour.isValid())
                EXPECT_GE(ContrastRatio(BmiColour(), text), kReadableContrast) << text.name().toStdString();
            else
                EXPECT_EQ(text.name(), theme.color(QPalette::Text).name()) << "the theme's own text again";
        }
    }
    // Restores the palette so that later tests in the same process do not run with the dark theme.
    QApplication::setPalette(before);
}

// One failing status input: the three texts entered and the single error message that must be
// shown.
struct StatusFailure {
    const char* name;
    QString age, height, weight;
    QString message;
};
// Prints only the row's name, so each case is named in test output.
void PrintTo(const StatusFailure& row, std::ostream* os)
{
    *os << row.name;
}

class InitialStatusFailure : public InitialStatusWindow, public ::testing::WithParamInterface<StatusFailure> {};

TEST_P(InitialStatusFailure, ShowsTheMessageAndChangesNothing)
{
    // A red BMI colour first, so that the failure can be seen not to change it.
    Enter("40", "1,75", "85");
    Run([&] { form->tlbtnDonneesClick(); });
    ASSERT_TRUE(dialogs.Errors().isEmpty());
    // Only the inputs change after the successful run, so the snapshot holds the valid results and
    // the red BMI colour for the comparison.
    Enter(GetParam().age, GetParam().height, GetParam().weight);
    const auto before = Snapshot();

    Run([&] { form->tlbtnDonneesClick(); });
    EXPECT_EQ(dialogs.Errors(), QStringList{GetParam().message});
    // The failure must leave every field exactly as it was before the click, including the BMI
    // colour.
    EXPECT_EQ(Snapshot(), before);
}

// age_before_height shows that the age is read before the height: both texts are bad, but only the
// age is named. zero_height divides 85 by 0², and initial_texts gives 0 / 0, an invalid operation.
INSTANTIATE_TEST_SUITE_P(
    Table, InitialStatusFailure,
    ::testing::Values(
        StatusFailure{"empty_age", "", "1,75", "85", "'' n'est pas une valeur entière correcte."},
        StatusFailure{"age_before_height", "4a", "x", "85", "'4a' n'est pas une valeur entière correcte."},
        StatusFailure{"height_with_dot", "40", "1.75", "85",
                      "'1.75' n'est pas une valeur en virgule flottante correcte."},
        StatusFailure{"two_commas", "40", "1,7,", "85", "'1,7,' n'est pas une valeur en virgule flottante correcte."},
        StatusFailure{"empty_weight", "40", "1,75", "", "'' n'est pas une valeur en virgule flottante correcte."},
        StatusFailure{"zero_height", "40", "0", "85", "Division par zéro en virgule flottante."},
        StatusFailure{"initial_texts", "40", "0", "0", "Opération en virgule flottante incorrecte."},
        // Texts a settings file may hold: the BMI would not fit a double.
        StatusFailure{"bmi_overflow", "40", "1E-200", "1E200", "Dépassement de capacité en virgule flottante."}),
    [](const auto& row) { return std::string(row.param.name); });

// Fixture for the weigh-in: history rows eight and nine hold 85 and 84, the others 0, and the
// window is shown.
class WeighInWindow : public HandlersFixture {
protected:
    void SetUp() override
    {
        WriteSettings(SettingsFile(kMalePatient, {"0", "0", "0", "0", "0", "0", "0", "85", "84"}));
        CreateShown();
    }
};

TEST_F(WeighInWindow, WritesDifferencePercentageAdviceAndAppendsTheRow)
{
    SetText("edPInitial", "85,3");
    SetText("edPS", "84,5");
    Run([&] { form->tlbtnPeseeClick(); });
    // 84,5 less 85,3 in binary floating point gives -0,799999999999997, which is written with all
    // fifteen significant digits.
    EXPECT_EQ(Text("edPP"), "-0,799999999999997");
    // 12,6984126984127 equals 0,8 / 6,3 × 100, where 6,3 is the initial 85,3 less the patient's
    // maximum of 79.
    EXPECT_EQ(Text("edPC"), "12,6984126984127");
    EXPECT_EQ(Text("edConseil"), "Félicitations ! Continuez, vous êtes sur la bonne voie...");
    const QString date = Field<QDateEdit>("DateEdit1")->text();
    // Unlike the initial status, the weigh-in shifts the history: 85 and 84 move up to rows seven
    // and eight, and the new row ends with the difference.
    EXPECT_EQ(History().mid(6), QStringList({"?|85|0", "?|84|0", date + "|84,5|-0,799999999999997"}));
    // Series 2, point 9 is the newest weight on the curve, so the curve has been fed again.
    EXPECT_EQ(Graph()->Value(2, 9), 84.5);
    EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('|').toStdString();
}

// One failing weigh-in: the four inputs, the expected message, and the difference that may already
// have been written.
struct WeighInFailure {
    const char* name;
    QString weekly, initial, minimum, maximum;
    QString message;
    QString difference; // edPP afterwards; empty: unchanged
};
void PrintTo(const WeighInFailure& row, std::ostream* os)
{
    *os << row.name;
}

class WeighInFailures : public WeighInWindow, public ::testing::WithParamInterface<WeighInFailure> {};

TEST_P(WeighInFailures, StopAfterTheDifferenceAtMost)
{
    const WeighInFailure& failure = GetParam();
    SetText("edPS", failure.weekly);
    SetText("edPInitial", failure.initial);
    SetText("edPMin", failure.minimum);
    SetText("edPMax", failure.maximum);
    // The expected state is taken after the inputs are set. Afterwards only edPP may differ, and
    // only in rows that give a difference.
    auto expected = Snapshot();
    const std::string picture = PictureDigest();
    if (!failure.difference.isEmpty())
        expected["edPP"] = failure.difference.toStdString();

    Run([&] { form->tlbtnPeseeClick(); });
    EXPECT_EQ(dialogs.Errors(), QStringList{failure.message});
    // Percentage, advice, history and curve as they were: the shift has not run.
    EXPECT_EQ(Snapshot(), expected);
    // The curve's picture must not have been redrawn either.
    EXPECT_EQ(PictureDigest(), picture);
}

// The rows that give a difference show it is written before the division that fails:
// initial_at_minimum writes 60 − 54 = 6, same_weight_at_minimum writes 0, and after_reset writes
// 84 − 0 = 84. In minimum_read_last both bounds are bad, but 'x' is reported, so the maximum is
// read first.
INSTANTIATE_TEST_SUITE_P(
    Table, WeighInFailures,
    ::testing::Values(
        WeighInFailure{"weekly_with_dot", "84.5", "85", "64", "79",
                       "'84.5' n'est pas une valeur en virgule flottante correcte.", ""},
        WeighInFailure{"minimum_read_last", "84", "85", "", "x",
                       "'x' n'est pas une valeur en virgule flottante correcte.", ""},
        WeighInFailure{"initial_at_minimum", "60", "54", "54", "68", "Division par zéro en virgule flottante.", "6"},
        WeighInFailure{"same_weight_at_minimum", "54", "54", "54", "68",
                       "Opération en virgule flottante incorrecte.", "0"},
        WeighInFailure{"after_reset", "84", "0", "0", "0", "Division par zéro en virgule flottante.", "84"},
        // Texts a settings file may hold: the distance to the range does not fit a double,
        // which the weigh-in finds before it writes the difference.
        WeighInFailure{"distance_overflow", "84", "1E308", "0", "-1E308",
                       "Dépassement de capacité en virgule flottante.", ""}),
    [](const auto& row) { return std::string(row.param.name); });

// Subtracting -1E308 from 1E308 gives 2E308, which is written as finite text. 2E308 divided by a
// distance of about -1E308 is -2, which gives -200 %.
TEST_F(WeighInWindow, ExtremeTextsGiveFiniteTextsOnly)
{
    // The difference lies beyond a double but within the extended range it is computed in.
    SetText("edPS", "1E308");
    SetText("edPInitial", "-1E308");
    SetText("edPMax", "-1E308");
    Run([&] { form->tlbtnPeseeClick(); });
    EXPECT_EQ(Text("edPP"), "2E308");
    EXPECT_EQ(Text("edPC"), "-200");
    // Scans every line edit, so no field anywhere may have gained an infinite or not-a-number
    // text.
    for (const QLineEdit* edit : form->findChildren<QLineEdit*>()) {
        EXPECT_FALSE(edit->text().contains(QStringLiteral("INF"), Qt::CaseInsensitive)) << edit->objectName().toStdString();
        EXPECT_FALSE(edit->text().contains(QStringLiteral("NAN"), Qt::CaseInsensitive)) << edit->objectName().toStdString();
    }
    EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('|').toStdString();
}

using DataReportWindow = HandlersFixture;

TEST_F(DataReportWindow, CopiesTheLineAsPlainTextThroughTheMemo)
{
    WriteSettings(SettingsFile(kMalePatient, kEmptyHistory));
    Create();
    auto* date = Field<QDateEdit>("DateEdit1");
    date->setDisplayFormat(QStringLiteral("dd/MM/yyyy")); // as a French system shows dates
    date->setDate(QDate(2004, 3, 12));
    SetText("edPS", "84");
    SetText("edPP", "-1");
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    Run([&] { form->tlbtnCopierDonneesClick(); });
    const QString line = QStringLiteral("Le 12/03/2004 : Taille = 1,75  m - Poids Initial = 85 Kg - IMC = 27,76 "
                                        "Kg/m\u00B2 - Poids Actuel = 84 Kg soit -1 Kg");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), line);
    EXPECT_EQ(Field<QPlainTextEdit>("Memo1")->toPlainText(), line);
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasHtml());

    // Texts go in as they stand, a dot and a no-break space included.
    SetText("edPS", "84.5\u00A0");
    Run([&] { form->tlbtnCopierDonneesClick(); });
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Poids Actuel = 84.5\u00A0 Kg")));
    EXPECT_EQ(Field<QPlainTextEdit>("Memo1")->blockCount(), 1);
}

} // namespace
