// The number fields' key filters and their Enter reactions. A key press is turned
// into the character it types (none for keys that only move or delete), the
// field's handler may refuse or replace it, and only what it lets through reaches
// the field. Text that arrives otherwise (the context menu's paste, the X11
// selection, dropping) passes the same filter character by character.

#include "TForm1.h"

#include "FormatSettings.h"
#include "TypedTextValidator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <optional>

namespace {

// What a refused character becomes; the field inserts nothing for it.
constexpr char16_t kRefusedKey = 15;
constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;
constexpr char16_t kEscape = 27;

// The character a key press types, as a keyboard translates it: Backspace 8, Enter 13,
// Escape 27, Ctrl with a letter its control code (Ctrl+C 3, Ctrl+V 22). None for keys
// that type nothing (arrows, Home, End, Delete, Tab, function keys).
std::optional<QChar> TypedCharacter(const QKeyEvent& event)
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace:
        return QChar(kBackspace);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(kEnter);
    case Qt::Key_Escape:
        return QChar(kEscape);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return std::nullopt;
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && key >= Qt::Key_At
        && key <= Qt::Key_Underscore)
        return QChar(static_cast<char16_t>(key - Qt::Key_At));
    const QString text = event.text();
    if (text.isEmpty())
        return std::nullopt;
    // A composed key that types several characters counts as one refused character.
    return text.size() == 1 ? text[0] : QChar(kRefusedKey);
}

bool IsDigit(QChar key)
{
    return key >= QLatin1Char('0') && key <= QLatin1Char('9');
}

// The height and initial-weight filter: digits, comma, dot and the decimal separator of
// the moment; a dot becomes a comma.
void FilterDecimal(QChar& key)
{
    const bool allowed = key == QChar(kBackspace) || key == QChar(kEnter) || key == QLatin1Char(',')
                         || key == QLatin1Char('.') || IsDigit(key) || key == DecimalSeparator();
    if (!allowed)
        key = QChar(kRefusedKey);
    if (key == QLatin1Char('.'))
        key = QLatin1Char(',');
}

// The paste item of a line edit's standard context menu: named "edit-paste" by newer Qt
// versions, otherwise known by the text Qt gives it (translated, before the shortcut).
bool IsPasteAction(const QAction& action)
{
    return action.objectName() == QLatin1String("edit-paste")
           || action.text().section(QLatin1Char('\t'), 0, 0) == QCoreApplication::translate("QLineEdit", "&Paste");
}

} // namespace

void TForm1::edAgeKeyPress(QChar& key)
{
    if (!(key == QChar(kBackspace) || key == QChar(kEnter) || IsDigit(key)))
        key = QChar(kRefusedKey);
}

void TForm1::edTailleKeyPress(QChar& key)
{
    FilterDecimal(key);
}

void TForm1::edPInitialKeyPress(QChar& key)
{
    FilterDecimal(key);
    if (key == QChar(kEnter)) {
        tlbtnDonneesClick();
        // Only reached when the initial status succeeded.
        edPS->setFocus(Qt::OtherFocusReason);
    }
}

void TForm1::edPSKeyPress(QChar& key)
{
    if (key == QChar(kEnter))
        tlbtnPeseeClick();
}

void TForm1::InstallKeyFilters()
{
    for (QLineEdit* field : {edAge, edTaille, edPInitial, edPS})
        field->installEventFilter(this);
    for (QLineEdit* field : {edAge, edTaille, edPInitial}) {
        // Typed text must come as key presses, which the filter sees; dropped text would not.
        field->setAttribute(Qt::WA_InputMethodEnabled, false);
        field->setAcceptDrops(false);
    }
}

bool TForm1::NumberFieldEvent(QObject* watched, QEvent* event)
{
    QLineEdit* field = nullptr;
    for (QLineEdit* candidate : {edAge, edTaille, edPInitial, edPS}) {
        if (watched == candidate)
            field = candidate;
    }
    if (!field)
        return false;
    const bool filtered = field != edPS;

    switch (event->type()) {
    case QEvent::KeyPress:
        return NumberFieldKeyPress(field, static_cast<QKeyEvent*>(event));
    case QEvent::ContextMenu: {
        if (!filtered)
            return false;
        // The field's own menu, with its paste going through the filter.
        QMenu* menu = field->createStandardContextMenu();
        for (QAction* action : menu->actions()) {
            if (!IsPasteAction(*action))
                continue;
            disconnect(action, &QAction::triggered, field, nullptr);
            connect(action, &QAction::triggered, field, [this, field] { PasteFiltered(field, false); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // The X11 middle-button paste of the selection.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!filtered || mouse->button() != Qt::MiddleButton
            || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        PasteFiltered(field, true);
        return true;
    }
    default:
        return false;
    }
}

bool TForm1::NumberFieldKeyPress(QLineEdit* field, QKeyEvent* event)
{
    const bool filtered = field != edPS;
    const std::optional<QChar> typed = TypedCharacter(*event);
    if (!typed) {
        // A paste key that types no character (Shift+Insert) is refused as Ctrl+V is; copy
        // and cut keys of that kind (Ctrl+Insert, Shift+Delete) change no text and work.
        return filtered && event->matches(QKeySequence::Paste);
    }

    QChar key = *typed;
    Guarded([&] {
        if (field == edAge)
            edAgeKeyPress(key);
        else if (field == edTaille)
            edTailleKeyPress(key);
        else if (field == edPInitial)
            edPInitialKeyPress(key);
        else
            edPSKeyPress(key);
    });

    // Enter has done its work (or nothing); a refused character inserts nothing, and
    // neither does one past the field's typing limit.
    if (key == QChar(kRefusedKey) || key == QChar(kEnter))
        return true;
    if (key != QChar(kBackspace) && TypedTextValidator::RoomFor(*field, 1) == 0)
        return true;
    if (key == *typed)
        return false;
    // A replaced character is typed in its stead, through the field's own editing.
    QKeyEvent replacement(QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, QString(key));
    QCoreApplication::sendEvent(field, &replacement);
    return true;
}

void TForm1::PasteFiltered(QLineEdit* field, bool selection)
{
    const QString text =
        QGuiApplication::clipboard()->text(selection ? QClipboard::Selection : QClipboard::Clipboard);
    QString accepted;
    for (QChar key : text) {
        if (key == QChar(kBackspace) || key == QChar(kEnter))
            continue; // pasting a line end must not run a command
        if (field == edAge)
            edAgeKeyPress(key);
        else
            FilterDecimal(key);
        if (key != QChar(kRefusedKey))
            accepted += key;
    }
    accepted.truncate(TypedTextValidator::RoomFor(*field, accepted.size()));
    if (!accepted.isEmpty())
        field->insert(accepted);
}
