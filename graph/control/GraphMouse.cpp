// The control's mouse operations: header editing, the value box, and the press and release
// that its mouse editor (MouseEditor.cpp) handles.
#include "DraventoGraph.h"

#include "DraventoGraphPrivate.h"
#include "DrawingSession.h"
#include "MouseEditor.h"
#include "ValueInfoBox.h"

namespace Dravento {

namespace {

// The input box of one header text; the text changes only when the user confirms.
void EditGraphText(GraphDialogs& dialogs, GraphText& text)
{
    QString value = text;
    if (dialogs.InputQuery(QStringLiteral("DraventoGraph"), text.Text() + QStringLiteral("->"), value))
        text = value;
}

} // namespace

void TDraventoGraph::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    d_->mouse->Press(button, shift, x, y);
}

void TDraventoGraph::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    d_->mouse->Release(button, shift, x, y);
}

void TDraventoGraph::EditHeader()
{
    EditGraphText(Dialogs(), d_->record.FData.Header);
    DrawGraph();
}

void TDraventoGraph::EditXAxisHeader()
{
    EditGraphText(Dialogs(), d_->record.FData.XAxisHeader);
    DrawGraph();
}

void TDraventoGraph::ShowValueInfo(int x, int y, int point, int series)
{
    DrawingSession session(*this);  // one reading of the scheme file for the whole box
    DrawValueInfoBox(session.Draw(), d_->record.FData, d_->record.FValues, x, y, point, series);
    d_->mouse->ValueInfoDrawn();
}

bool TDraventoGraph::ValueInfoShown() const
{
    return d_->mouse->ValueInfoShown();
}

} // namespace Dravento
