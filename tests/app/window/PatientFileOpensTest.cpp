// The patient file is opened once per load and once per save: a run of the window that loads it
// twice (creation and first activation) and saves it once (the close) opens it three times.

#include "FileCallSpy.h"
#include "FormFixture.h"

namespace {

class PatientFileOpens : public FormFixture {};

TEST_F(PatientFileOpens, TwoLoadsAndASaveOpenTheFileThreeTimes)
{
    WriteSettings(SettingsFile(StatusDone(QStringLiteral("10")), kEmptyHistory));
    FileCallSpy::CountOpensOf(QFile::encodeName(SettingsPath()));
    CreateShown();
    Field("edAge")->setText(QStringLiteral("41"));
    ASSERT_TRUE(form->close());
    EXPECT_EQ(FileCallSpy::Opens(), 3);
    EXPECT_EQ(StoredText(QStringLiteral("edAge")), "41");
    EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
}

} // namespace
