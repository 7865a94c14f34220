#pragma once
// The keyboard's way into the number fields. A key press is turned into the character it
// types (none for keys that only move or delete), the field's handler may refuse or
// replace it, and only what it lets through reaches the field, within the field's typing
// limit. Text that arrives otherwise (the context menu's paste, the X11 selection) passes
// the same handler character by character; the paste keys are refused, and dropping or
// composing text is turned off, in the filtered fields. Enter reaches the handler, which
// chains it to its command, and inserts nothing.

#include <QObject>

#include <functional>
#include <vector>

class QKeyEvent;
class QLineEdit;

// Characters the handlers see, as a keyboard translates them.
inline constexpr char16_t kRefusedKey = 15; // what a refused character becomes
inline constexpr char16_t kBackspace = 8;
inline constexpr char16_t kEnter = 13;

class NumberFieldFilter : public QObject {
public:
    // A field's key handler: receives the typed character and may replace it; kRefusedKey refuses it.
    using KeyHandler = std::function<void(QChar& key)>;
    // Runs a handler where its errors are reported.
    using Guard = std::function<void(const std::function<void()>&)>;

    struct Field {
        QLineEdit* edit;
        KeyHandler handler;
        bool filtersText; // its character rule also applies to pasted text
    };

    // Watches every field of the table for the life of `parent`.
    NumberFieldFilter(std::vector<Field> fields, Guard guard, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Field* FieldOf(QObject* watched) const;
    bool KeyPress(const Field& field, QKeyEvent* event);
    bool ContextMenu(const Field& field, QEvent* event);
    // Inserts the clipboard's text (or the selection's) into the field, each character through its handler.
    void PasteFiltered(const Field& field, bool selection) const;

    std::vector<Field> fields_;
    Guard guard_;
};
