// The history shift and the curve feed on the real window and its graph, and a
// patient typed in from the keyboard up to the saved file.

#include "HandlersFixture.h"

#include <QTabWidget>

using Dravento::GraphDialogs;
using Dravento::TDraventoGraph;

namespace {

class Curve : public HandlersFixture {
protected:
    // History rows seven to nine hold 85, 84 and 82 and the rest hold 0; showing the window draws
    // the curve from them.
    void SetUp() override
    {
        WriteSettings(SettingsFile(kMalePatient, {"0", "0", "0", "0", "0", "0", "85", "84", "82"}));
        CreateShown();
    }
    // Reads points 1 to 10 of one series. Point 10 lies beyond the nine points the window feeds,
    // so it is expected to stay 0.
    std::vector<double> Series(int series) const
    {
        std::vector<double> values;
        for (int point = 1; point <= 10; ++point)
            values.push_back(Graph()->Value(series, point));
        return values;
    }
};

TEST_F(Curve, FirstActivationDrawsTheStoredHistoryAtTheGraphsSize)
{
    // Series 1 carries the minimum 64 at each of the nine points, series 3 carries the maximum 79,
    // and series 2 carries the history weights.
    EXPECT_EQ(Series(1), std::vector<double>({64, 64, 64, 64, 64, 64, 64, 64, 64, 0}));
    EXPECT_EQ(Series(2), std::vector<double>({0, 0, 0, 0, 0, 0, 85, 84, 82, 0}));
    EXPECT_EQ(Series(3), std::vector<double>({79, 79, 79, 79, 79, 79, 79, 79, 79, 0}));
    // No fourth series is fed.
    EXPECT_EQ(Graph()->Value(4, 1), 0.0);
    EXPECT_EQ(Graph()->Data().Header.Text(), "Marie");
    EXPECT_FALSE(Graph()->ShowLegend());
    EXPECT_EQ(Graph()->Data().GraphType, 7);
    EXPECT_EQ(Graph()->Data().PointCount, 9);
    EXPECT_EQ(Graph()->Data().SeriesCount, 3);
    EXPECT_EQ(Graph()->Data().YStep, 9.0); // Round(85 x 1,1 / 10)
    // The window's size change fitted the picture to the control.
    EXPECT_EQ(Graph()->Picture().size(), QSize(329, 241));
    EXPECT_EQ(Graph()->geometry(), QRect(8, 24, 329, 241));
    EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('|').toStdString();
}

using FirstStartCurve = HandlersFixture;

TEST_F(FirstStartCurve, EmptyRangeOfANewFileIsReportedAndTheWindowStaysUsable)
{
    // A new file first asks for a name; the first drawing then finds empty range texts and reports
    // exactly one error.
    dialogs.inputBoxAnswers = {QStringLiteral("Paul")};
    CreateShown();
    EXPECT_EQ(dialogs.Errors(), QStringList{"'' n'est pas une valeur en virgule flottante correcte."});
    SetText("edAge", "40");
    SetText("edTaille", "1,75");
    SetText("edPInitial", "85");
    Run([&] { form->tlbtnDonneesClick(); });
    // The status still computes after that error, and it adds no second error.
    EXPECT_EQ(Text("edPMax"), "79");
    EXPECT_EQ(dialogs.Errors().size(), 1);
}

TEST_F(Curve, ComponentSettingsOfTheWindow)
{
    TDraventoGraph* graph = Graph();
    EXPECT_EQ(graph->parentWidget()->objectName(), "GroupBox5");
    EXPECT_TRUE(graph->Stretch());
    EXPECT_TRUE(graph->Transparent());
    EXPECT_EQ(graph->DefaultYLegends(), 10);
    EXPECT_EQ(graph->AxisLineWidth(), 2);
    EXPECT_EQ(graph->HeaderFontSize(), 10);
    EXPECT_EQ(graph->AxisFontSize(), 6);
    EXPECT_FALSE(graph->AutoUpdateGraph());
    // The graph's own messages go to the window's dialogs, through the switch.
    EXPECT_EQ(&graph->Dialogs(), static_cast<GraphDialogs*>(&dialogSwitch));
}

TEST_F(Curve, ShiftMovesTheRowsUpAndAppendsTheWeighInFields)
{
    SetText("edPS", "80");
    SetText("edPP", "-5");
    // An 80-character name checks that the graph's header keeps only the first 70.
    SetText("edNom", QString(80, QLatin1Char('N')));
    // Each click shifts the history up one row and appends the date, the weekly weight and the
    // difference, so two clicks add the same row twice.
    Run([&] { form->tlbtnCourbeClick(); });
    Run([&] { form->tlbtnCourbeClick(); });
    const QString row = Field<QDateEdit>("DateEdit1")->text() + "|80|-5";
    EXPECT_EQ(History(), QStringList({"?|0|0", "?|0|0", "?|0|0", "?|0|0", "?|85|0", "?|84|0", "?|82|0", row, row}));
    EXPECT_EQ(Series(2), std::vector<double>({0, 0, 0, 0, 85, 84, 82, 80, 80, 0}));
    EXPECT_EQ(Graph()->Data().Header.Text(), QString(70, QLatin1Char('N')));
}

TEST_F(Curve, ShiftCarriesNoLineBreakIntoTheHistoryOrTheFile)
{
    // After its line breaks, the weight text imitates a section and a key. The test checks that
    // they stay inside the weight text and that edAge keeps 40 in the file.
    SetText("edPS", "80\r\n[Patient]\nAge=99");
    Run([&] { form->tlbtnCourbeClick(); });
    EXPECT_EQ(Text("aledPesee9"), "80[Patient]Age=99");
    // Closing the window saves the file, which StoredText then reads.
    ASSERT_TRUE(form->close());
    EXPECT_EQ(StoredText("aledPesee9"), "80[Patient]Age=99");
    EXPECT_EQ(StoredText("edAge"), "40");
}

TEST_F(Curve, BadRangeLeavesTheGraphUntouched)
{
    // Empties each bound in turn while the other keeps a valid value.
    for (const char* field : {"edPMin", "edPMax"}) {
        SCOPED_TRACE(field);
        dialogs.shown.clear();
        SetText("edPMin", "64");
        SetText("edPMax", "79");
        SetText(field, "");
        // Puts a weight at point 1 that a successful drawing would show, so an unchanged 0 proves
        // the feed stopped before it.
        SetText("aledPesee1", "70");
        const std::string picture = PictureDigest();

        Run([&] { form->DessinerGraphique(); });
        EXPECT_EQ(dialogs.Errors(), QStringList{"'' n'est pas une valeur en virgule flottante correcte."});
        EXPECT_EQ(PictureDigest(), picture);
        EXPECT_EQ(Graph()->Value(2, 1), 0.0); // the values of the last feed, not cleared
        EXPECT_EQ(Graph()->Data().Header.Text(), "Marie");
    }
}

TEST_F(Curve, BadHistoryWeightKeepsThePreviousCurve)
{
    const std::string picture = PictureDigest();
    SetText("edPMin", "60");
    SetText("aledPesee2", "70");
    // '7O' ends in the letter O rather than a zero, so the feed fails at row three.
    SetText("aledPesee3", "7O");
    Run([&] { form->DessinerGraphique(); });

    EXPECT_EQ(dialogs.Errors(), QStringList{"'7O' n'est pas une valeur en virgule flottante correcte."});
    EXPECT_EQ(PictureDigest(), picture);
    // Cleared, then fed up to the bad weight.
    EXPECT_EQ(Series(1), std::vector<double>({60, 60, 60, 60, 60, 60, 60, 60, 60, 0}));
    // Point 2 received 70 before row three failed; point 1 keeps the stored 0, and nothing after
    // row three is fed.
    EXPECT_EQ(Series(2), std::vector<double>({0, 70, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The maximum series and the header stay cleared, because they are fed only after all the
    // weights are read.
    EXPECT_EQ(Series(3), std::vector<double>(10, 0.0));
    EXPECT_EQ(Graph()->Data().Header.Text(), "");
}

TEST_F(Curve, WeighInFromTheShiftRedrawsThePicture)
{
    const std::string picture = PictureDigest();
    SetText("edPS", "78");
    // 78 lies inside the range 64..79, which gives the congratulation for the reached objective.
    Run([&] { form->tlbtnPeseeClick(); });
    EXPECT_EQ(Text("edConseil"), "Bravo, vous avez atteint votre objectif !");
    EXPECT_EQ(Graph()->Value(2, 9), 78.0);
    EXPECT_NE(PictureDigest(), picture);
}

// A new monitoring as the reset leaves it: the history empty, the name known.
const QByteArray kAfterReset =
    SettingsFile({QStringLiteral("01"),
                  {{"edAge", ""}, {"edTaille", "0"}, {"edPInitial", "0"}, {"edMB", "0"}, {"edIMC", "0"}, {"edPMin", "0"},
                   {"edPMax", "0"}, {"edMediane", "0"}, {"edObjectif", "0"}}},
                 kEmptyHistory, QStringLiteral("Paul"));

// Starts from the file a reset leaves, so the patient is entered only through key events.
class TypedPatient : public HandlersFixture {
protected:
    void SetUp() override
    {
        WriteSettings(kAfterReset);
        CreateShown();
    }
    // Focuses the field and selects its text, so the key clicks replace the text instead of adding
    // to it.
    void Type(const char* name, const QString& keys) const
    {
        QLineEdit* field = Field(name);
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        QTest::keyClicks(field, keys);
    }
    // Return in the weekly weight runs the weigh-in.
    void WeighIn(const QString& keys) const
    {
        Type("edPS", keys);
        QTest::keyClick(Field("edPS"), Qt::Key_Return);
    }
};

TEST_F(TypedPatient, FromTheKeyboardToTheSettingsFile)
{
    // The empty patient opens with the focus in the age field, so typing can start right away.
    ASSERT_EQ(QApplication::focusWidget(), Field("edAge"));
    QTest::keyClicks(Field("edAge"), "40");
    Type("edTaille", "1.75");
    Type("edPInitial", "85");
    // Return in the initial weight runs the status and moves the focus to the weekly weight.
    QTest::keyClick(Field("edPInitial"), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), Field("edPS"));
    WeighIn("84");
    WeighIn("82,5");

    EXPECT_EQ(Text("edMB"), "1845");
    // 27,76 is 85 / 1,75² = 85 / 3,0625 ≈ 27,755. The height typed as "1.75" is therefore read as
    // 1,75, whereas SetText of "1.75" fails in the status failure table.
    EXPECT_EQ(Text("edIMC"), "27,76");
    EXPECT_EQ(BmiColour().name(), QColor(255, 0, 0).name());
    EXPECT_EQ(Text("edPMin"), "64");
    EXPECT_EQ(Text("edPMax"), "79");
    EXPECT_EQ(Text("edMediane"), "71,5");
    // 85 lies 6 above the maximum of 79, which is written "- 6".
    EXPECT_EQ(Text("edObjectif"), "- 6");
    EXPECT_EQ(Text("edPP"), "-2,5");
    // 41,6666666666667 is the 2,5 lost, divided by 6 (the initial 85 less 79), × 100.
    EXPECT_EQ(Text("edPC"), "41,6666666666667");
    EXPECT_EQ(Text("edConseil"), "Félicitations ! Continuez, vous êtes sur la bonne voie...");
    const QString date = Field<QDateEdit>("DateEdit1")->text();
    // The status fills row nine with 85 and a difference of 0; each weigh-in then shifts the rows
    // and appends its weight and its difference from 85.
    EXPECT_EQ(History().mid(5), QStringList({"?|0|0", date + "|85|0", date + "|84|-1", date + "|82,5|-2,5"}));
    EXPECT_EQ(Graph()->Value(2, 9), 82.5);
    EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('|').toStdString();

    ASSERT_TRUE(form->close());
    const PatientFile saved = PatientFile::FromBytes(ReadSettings());
    const PatientFile typed = StatusDone(QStringLiteral("01"));
    EXPECT_EQ(saved.sex, typed.sex);
    // Every text that StatusDone lists must have been saved with that value.
    for (auto field = typed.texts.cbegin(); field != typed.texts.cend(); ++field)
        EXPECT_EQ(saved.texts[field.key()], field.value()) << field.key().toStdString();
    QStringList savedHistory;
    // Rebuilds the last four history rows from the saved keys, in the same date|weight|difference
    // form that History() returns.
    for (int row = 6; row <= 9; ++row) {
        const QString n = QString::number(row);
        savedHistory << saved.texts["aledDate" + n] + '|' + saved.texts["aledPesee" + n] + '|' + saved.texts["aledRR" + n];
    }
    EXPECT_EQ(savedHistory, QStringList({"?|0|0", date + "|85|0", date + "|84|-1", date + "|82,5|-2,5"}));
    EXPECT_EQ(saved.texts["edNom"], "Paul");
}

TEST_F(TypedPatient, SecondTabShowsTheHistoryAndTheCurve)
{
    QTest::keyClicks(Field("edAge"), "40");
    Type("edTaille", "1.75");
    Type("edPInitial", "85");
    QTest::keyClick(Field("edPInitial"), Qt::Key_Return);
    for (const char* weight : {"84", "82,5", "81"})
        WeighIn(QString::fromLatin1(weight));
    // Index 1 is the tab that holds the history and the curve.
    Field<QTabWidget>("PageControl1")->setCurrentIndex(1);

    const QImage shot = form->grab().toImage();
    // Set KELMORA_SCREENSHOT to a file name to look at the window.
    if (const QString path = qEnvironmentVariable("KELMORA_SCREENSHOT"); !path.isEmpty())
        shot.save(path);
    // The curve's three series stand out from the window in the graph's area.
    const QRect area(Graph()->mapTo(form.get(), QPoint(0, 0)), Graph()->size());
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(shot.pixel(x, y));
    // At least four distinct colours are expected: the three series plus the background.
    EXPECT_GE(colours.size(), 4);
    EXPECT_TRUE(Field("aledPesee9")->isVisible());
    EXPECT_EQ(Text("aledPesee9"), "81");
}

} // namespace
