// The patient file is opened once per load and once per save: a run of the window that loads it
// twice (creation and first activation) and saves it once (the close) opens it three times.

#include "FormFixture.h"
#include "SystemCallFaults.h"

#include <QFileInfo>

#include <algorithm>

namespace {

class PatientFileOpens : public FormFixture {};

TEST_F(PatientFileOpens, TwoLoadsAndASaveOpenTheFileThreeTimes)
{
    WriteSettings(SettingsFile(StatusDone(QStringLiteral("10")), kEmptyHistory));
    faults::Watch(QFile::encodeName(dir.path()).toStdString());
    CreateShown();
    Field("edAge")->setText(QStringLiteral("41"));
    ASSERT_TRUE(form->close());
    const std::vector<faults::Record> calls = faults::Stop();
    const std::string patient = QFile::encodeName(QFileInfo(SettingsPath()).canonicalFilePath()).toStdString();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [&](const faults::Record& call) { return call.call == faults::Call::Open && call.path == patient; }),
              3);
    EXPECT_EQ(StoredText(QStringLiteral("edAge")), "41");
    EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
}

} // namespace
