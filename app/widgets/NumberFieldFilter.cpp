#include "NumberFieldFilter.h"

#include "RefusedKeyBeep.h"
#include "TypedTextValidator.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <optional>

namespace {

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

// The paste item of a line edit's standard context menu: named "edit-paste" by newer Qt
// versions, otherwise known by the text Qt gives it (translated, before the shortcut).
bool IsPasteAction(const QAction& action)
{
    return action.objectName() == QLatin1String("edit-paste")
           || action.text().section(QLatin1Char('\t'), 0, 0) == QCoreApplication::translate("QLineEdit", "&Paste");
}

} // namespace

NumberFieldFilter::NumberFieldFilter(std::vector<Field> fields, Guard guard, QObject* parent)
    : QObject(parent), fields_(std::move(fields)), guard_(std::move(guard))
{
    for (const Field& field : fields_) {
        field.edit->installEventFilter(this);
        if (!field.filtersText)
            continue;
        // Typed text must come as key presses, which the filter sees; dropped text would not.
        field.edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        field.edit->setAcceptDrops(false);
    }
}

const NumberFieldFilter::Field* NumberFieldFilter::FieldOf(QObject* watched) const
{
    for (const Field& field : fields_) {
        if (field.edit == watched)
            return &field;
    }
    return nullptr;
}

bool NumberFieldFilter::eventFilter(QObject* watched, QEvent* event)
{
    const Field* field = FieldOf(watched);
    if (!field)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return KeyPress(*field, static_cast<QKeyEvent*>(event));
    case QEvent::ContextMenu:
        return ContextMenu(*field, event);
    case QEvent::MouseButtonRelease: {
        // The X11 middle-button paste of the selection.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!field->filtersText || mouse->button() != Qt::MiddleButton
            || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        PasteFiltered(*field, true);
        return true;
    }
    default:
        return false;
    }
}

bool NumberFieldFilter::KeyPress(const Field& field, QKeyEvent* event)
{
    const std::optional<QChar> typed = TypedCharacter(*event);
    if (!typed) {
        // A paste key that types no character (Shift+Insert) is refused as Ctrl+V is; copy
        // and cut keys of that kind (Ctrl+Insert, Shift+Delete) change no text and work.
        const bool refused = field.filtersText && event->matches(QKeySequence::Paste);
        if (refused)
            BeepRefusedKey();
        return refused;
    }

    QChar key = *typed;
    guard_([&] { field.handler(key); });

    // Enter has done its work (or nothing); a refused character inserts nothing, and
    // neither does one past the field's typing limit: both beep.
    if (key == QChar(kEnter))
        return true;
    if (key == QChar(kRefusedKey)
        || (key != QChar(kBackspace) && TypedTextValidator::RoomFor(*field.edit, 1) == 0)) {
        BeepRefusedKey();
        return true;
    }
    if (key == *typed)
        return false;
    // A replaced character is typed in its stead, through the field's own editing.
    QKeyEvent replacement(QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, QString(key));
    QCoreApplication::sendEvent(field.edit, &replacement);
    return true;
}

bool NumberFieldFilter::ContextMenu(const Field& field, QEvent* event)
{
    if (!field.filtersText)
        return false;
    // The field's own menu, with its paste going through the filter.
    QMenu* menu = field.edit->createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (!IsPasteAction(*action))
            continue;
        disconnect(action, &QAction::triggered, field.edit, nullptr);
        connect(action, &QAction::triggered, field.edit, [this, &field] { PasteFiltered(field, false); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
}

void NumberFieldFilter::PasteFiltered(const Field& field, bool selection) const
{
    const QString text =
        QGuiApplication::clipboard()->text(selection ? QClipboard::Selection : QClipboard::Clipboard);
    QString accepted;
    bool refused = false;
    for (QChar key : text) {
        if (key == QChar(kBackspace) || key == QChar(kEnter))
            continue; // pasting a line end must not run a command
        field.handler(key);
        if (key != QChar(kRefusedKey))
            accepted += key;
        else
            refused = true;
    }
    const qsizetype room = TypedTextValidator::RoomFor(*field.edit, accepted.size());
    refused = refused || room < accepted.size();
    accepted.truncate(room);
    if (!accepted.isEmpty())
        field.edit->insert(accepted);
    if (refused)
        BeepRefusedKey(); // once for the whole paste
}
