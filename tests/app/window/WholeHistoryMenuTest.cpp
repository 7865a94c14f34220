// « Tout l'historique » from the main window's menu: one window at a time, not modal, named
// after the patient (after a new monitoring too, from the caption), following new weigh-ins.

#include "FormFixture.h"
#include "HistoryTableModel.h"
#include "WholeHistoryWindow.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QPointer>

namespace {

class WholeHistoryMenu : public FormFixture {
protected:
    void Trigger(const char* action) { form->findChild<QAction*>(QLatin1String(action))->trigger(); }
    void WeighIn(int week, const QString& weight)
    {
        Field<QDateEdit>("DateEdit1")->setDate(QDate(2026, 1, 5).addDays(7 * week));
        Field("edPS")->setText(weight);
        Trigger("raitementdelapese1");
    }
    QList<WholeHistoryWindow*> Windows() const { return form->findChildren<WholeHistoryWindow*>(); }
};

TEST_F(WholeHistoryMenu, OpensOneWindowThatFollowsTheWeighIns)
{
    WriteSettings(SettingsFile(StatusDone(QStringLiteral("10")), kEmptyHistory, QStringLiteral("Marie")));
    CreateShown();
    WeighIn(0, QStringLiteral("84"));
    WeighIn(1, QStringLiteral("83,5"));

    Trigger("Toutlhistorique1");
    ASSERT_EQ(Windows().size(), 1);
    QPointer<WholeHistoryWindow> window = Windows().front();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tout l'historique - Marie"));
    EXPECT_EQ(window->Model().rowCount(), 2);
    EXPECT_EQ(window->Model().index(0, HistoryTableModel::DateColumn).data().toString(), QStringLiteral("05/01/2026"));
    Trigger("Toutlhistorique1");
    EXPECT_EQ(Windows().size(), 1);

    WeighIn(2, QStringLiteral("83"));
    EXPECT_EQ(window->Model().rowCount(), 3);
    EXPECT_EQ(window->Model().index(2, HistoryTableModel::WeightColumn).data().toString(), QStringLiteral("83"));

    // A new monitoring empties the name field; the caption keeps the name, and so does the window.
    Trigger("Nouvellesurveillance1");
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    Trigger("Toutlhistorique1");
    ASSERT_EQ(Windows().size(), 1);
    EXPECT_EQ(Windows().front()->windowTitle(), QStringLiteral("Tout l'historique - Marie"));
    EXPECT_EQ(Windows().front()->Model().rowCount(), 3);
}

} // namespace
