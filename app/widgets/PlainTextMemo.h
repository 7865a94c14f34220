#pragma once
// A multi-line text field whose copies carry plain text only: the report reaches the
// clipboard as text, without the rich-text forms a text edit would add, and with its
// characters as they stand (no-break spaces stay no-break spaces).

#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>

class PlainTextMemo : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    // The selection as plain text, the one form put on the clipboard.
    QMimeData* createMimeDataFromSelection() const override
    {
        auto* mime = new QMimeData;
        mime->setText(textCursor().selection().toRawText());
        return mime;
    }
};
