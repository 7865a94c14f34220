#pragma once
// The two modal dialogs that the chart component may open: the input box of its
// header editing and the message box of an unsupported graph type. Programs and
// tests hand in their own implementation; QtGraphDialogs shows real Qt dialogs.

#include "Export.h"

#include <QString>

class QWidget;

namespace Dravento {

class DRAVENTOGRAPH_EXPORT GraphDialogs {
public:
    virtual ~GraphDialogs() = default;
    // Modal input box with caption, prompt and an edit holding `value`.
    // Returns true and updates `value` when confirmed; false (value untouched) when cancelled.
    virtual bool InputQuery(const QString& caption, const QString& prompt, QString& value) = 0;
    // Modal message box with an OK button, captioned with the application's name (QCoreApplication::applicationName).
    virtual void ShowMessage(const QString& text) = 0;
};

// Real Qt dialogs, parented to `parent` (may be null).
class DRAVENTOGRAPH_EXPORT QtGraphDialogs : public GraphDialogs {
public:
    explicit QtGraphDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
    void ShowMessage(const QString& text) override;

private:
    QWidget* parent_;
};

} // namespace Dravento
