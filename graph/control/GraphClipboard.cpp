// The clipboard copy: the picture as the last screen render left it, as an image.
#include "DraventoGraph.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Dravento {

void TDraventoGraph::CopyGraphToClipboard()
{
    QGuiApplication::clipboard()->setImage(Picture());
}

} // namespace Dravento
