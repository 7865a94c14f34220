#pragma once
// A field whose text the program writes shows that text from its first character, and a
// text wider than the field shows whole as the field's tooltip.
//
// QLineEdit::setText leaves the caret after the last character, and the field scrolls to
// keep the caret in view: a long number then shows its last digits only, without its sign
// or its kilograms ("00001" for "- 8,40000000000001"). Setting a text equal to the one shown
// moves the caret too, without any textChanged signal. So the rule is kept on the caret
// itself: while the field does not have the focus, the caret goes back to the first character
// whenever something else than the user's keys or mouse moves it. A read-only field, whose
// text only the program writes, also does so when its text changes under the focus.

#include <QObject>

class QLineEdit;

class TextFromStart : public QObject {
public:
    // Watches `field` for the rest of its life.
    static void Install(QLineEdit* field);

    // Whether `field`'s text is wider than the room the field gives it.
    static bool IsWiderThanField(const QLineEdit& field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TextFromStart(QLineEdit* field);
    void CaretMoved(int position);
    void TextChanged();
    void UpdateToolTip();

    QLineEdit* field_;
    // An input event of the user's is being delivered to the field.
    bool userInput_ = false;
};
