// Texts the program writes into a field show from their first character; a text wider than
// its field shows whole as the field's tooltip.

#include "ReadOnlyCell.h"
#include "TextFromStart.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QString kLong = QStringLiteral("- 8,40000000000001");

class TextFromStartTest : public testing::Test {
protected:
    TextFromStartTest()
    {
        window.resize(200, 100);
        other->setGeometry(0, 40, 100, 21);
        field->setGeometry(0, 0, 33, 21);
        TextFromStart::Install(field);
        window.show();
        QApplication::setActiveWindow(&window);
        other->setFocus();
    }

    QWidget window;
    QLineEdit* other = new QLineEdit(&window);
    QLineEdit* field = new QLineEdit(QStringLiteral("0"), &window);
};

// Setting the text already shown moves QLineEdit's caret to the end without a textChanged:
// a second load of the same file did so and scrolled the sign out of view.
TEST_F(TextFromStartTest, ProgramWritesLeaveTheCaretOnTheFirstCharacter)
{
    for (const bool readOnly : {false, true}) {
        field->setReadOnly(readOnly);
        field->setText(kLong);
        EXPECT_EQ(field->cursorPosition(), 0) << "first write, read-only " << readOnly;
        field->setText(kLong);
        EXPECT_EQ(field->cursorPosition(), 0) << "same text again, read-only " << readOnly;
    }
}

TEST_F(TextFromStartTest, TheUsersCaretInAFocusedFieldIsLeftAlone)
{
    field->setText(QStringLiteral("12"));
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, QStringLiteral("34"));
    EXPECT_EQ(field->text(), QStringLiteral("1234"));
    EXPECT_EQ(field->cursorPosition(), 4);
    QTest::keyClick(field, Qt::Key_Left);
    EXPECT_EQ(field->cursorPosition(), 3);

    // A read-only field's text is the program's: its writes rest on the start even under the focus.
    field->setReadOnly(true);
    field->setText(kLong);
    EXPECT_EQ(field->cursorPosition(), 0);
}

TEST_F(TextFromStartTest, ATextWiderThanItsFieldIsItsTooltip)
{
    struct Case {
        QString text;
        int width;
        QString toolTip;
    };
    const Case cases[] = {
        {QStringLiteral("0"), 33, {}},
        {kLong, 33, kLong},
        {kLong, 300, {}},
        {QStringLiteral("84,875"), 33, QStringLiteral("84,875")},
        {QStringLiteral("<b>é</b>&amp;00000000"), 33,
         QStringLiteral("<p style='white-space:pre'>&lt;b&gt;é&lt;/b&gt;&amp;amp;00000000</p>")},
    };
    for (const Case& c : cases) {
        field->resize(c.width, 21);
        field->setText(c.text);
        EXPECT_EQ(field->toolTip(), c.toolTip) << c.text.toStdString() << " in " << c.width;
    }
    // The tooltip follows the field's width as well as its text.
    field->setText(kLong);
    field->resize(300, 21);
    EXPECT_EQ(field->toolTip(), QString());
    field->resize(33, 21);
    EXPECT_EQ(field->toolTip(), kLong);
}

// The shown part of a long right-aligned text, as painted, is its start: the first pixels
// columns match the same text painted by a field scrolled by hand to its start.
TEST_F(TextFromStartTest, ARightAlignedCellPaintsTheStartOfItsText)
{
    QLineEdit* cell = MakeReadOnlyCell(&window, QStringLiteral("aledRR9"), {40, 0, 33, 21}, Qt::AlignRight,
                                       QStringLiteral("0"), QStringLiteral("Pesée 9, résultat"));
    auto* reference = new QLineEdit(&window);
    reference->setGeometry(80, 0, 33, 21);
    reference->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    reference->setReadOnly(true);
    cell->show();
    reference->show();
    for (const QString& text : {QStringLiteral("-0,800000000000011"), QStringLiteral("84,875")}) {
        cell->setText(text);
        cell->grab();  // a paint while the text is long
        cell->setText(text);
        reference->setText(text);
        reference->setCursorPosition(0);
        EXPECT_EQ(cell->grab().toImage(), reference->grab().toImage()) << text.toStdString();
        EXPECT_EQ(cell->accessibleName(), QStringLiteral("Pesée 9, résultat : ") + text);
    }
}

} // namespace
