// The clipboard copy: the picture as the last screen render left it, as an image.
#include "DraventoGraph.h"

#include <QClipboard>
#include <QGuiApplication>

void TDraventoGraph::CopyGraphToClipboard()
{
    QGuiApplication::clipboard()->setImage(Picture());
}
