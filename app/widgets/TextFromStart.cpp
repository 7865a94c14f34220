#include "TextFromStart.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTimer>

namespace {

// The space QLineEdit keeps on each side of its text, inside the frame and the text margins.
constexpr int kLineEditHorizontalMargin = 2;

} // namespace

void TextFromStart::Install(QLineEdit* field)
{
    auto* watcher = new TextFromStart(field);
    field->installEventFilter(watcher);
    connect(field, &QLineEdit::cursorPositionChanged, watcher,
            [watcher](int, int position) { watcher->CaretMoved(position); });
    connect(field, &QLineEdit::textChanged, watcher, [watcher] { watcher->TextChanged(); });
    field->setCursorPosition(0);
    watcher->UpdateToolTip();
}

TextFromStart::TextFromStart(QLineEdit* field) : QObject(field), field_(field) {}

bool TextFromStart::IsWiderThanField(const QLineEdit& field)
{
    // The text's room as QLineEdit::paintEvent lays it out.
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.contentsRect();
    option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field)
                               .marginsRemoved(field.textMargins());
    const int room = contents.width() - 2 * kLineEditHorizontalMargin;
    return field.fontMetrics().horizontalAdvance(field.displayText()) + 1 > room;
}

bool TextFromStart::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field_) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Drop:
            // The field handles the event after its filters; the mark lasts until then.
            if (!userInput_) {
                userInput_ = true;
                QTimer::singleShot(0, this, [this] { userInput_ = false; });
            }
            break;
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            UpdateToolTip();
            break;
        default:
            break;
        }
    }
    return false;
}

void TextFromStart::CaretMoved(int position)
{
    // A caret moved by the keyboard or the mouse stays where the user put it.
    if (position != 0 && !field_->hasFocus() && !userInput_)
        field_->setCursorPosition(0);
}

void TextFromStart::TextChanged()
{
    if (field_->isReadOnly())
        field_->setCursorPosition(0);
    UpdateToolTip();
}

void TextFromStart::UpdateToolTip()
{
    if (!IsWiderThanField(*field_)) {
        field_->setToolTip(QString());
        return;
    }
    // A tooltip that looks like markup would be shown as markup: such a text goes escaped.
    const QString text = field_->text();
    field_->setToolTip(Qt::mightBeRichText(text)
                           ? QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped())
                           : text);
}
