#include "LazyIconEngine.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

qint64 Area(QSize size)
{
    return qint64(size.width()) * size.height();
}

// The density that Qt's image reader gives a picture read from `fileName`: N for a base name
// ending in "@Nx" with N from 2 to 9, else 1.
qreal ScaleOfFileName(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).baseName().right(3);
    if (suffix.size() == 3 && suffix[0] == u'@' && suffix[1] >= u'2' && suffix[1] <= u'9' && suffix[2] == u'x')
        return suffix[1].unicode() - u'0';
    return 1;
}

} // namespace

void LazyIconEngine::AddPicture(const QString& fileName, QSize size)
{
    pictures_.push_back(std::make_shared<Picture>(Picture{fileName, size, ScaleOfFileName(fileName), QIcon()}));
}

LazyIconEngine::Picture* LazyIconEngine::PictureFor(QSize size, qreal scale) const
{
    // Each picture in turn against the best so far, as Qt's own engine folds them: the density
    // nearer the one asked wins (the best so far on a tie); at the same density, the smaller of
    // the two when both are at least as large as the size asked, else the larger (the later
    // picture on a tie).
    const qint64 wanted = Area(size);
    Picture* best = nullptr;
    for (const std::shared_ptr<Picture>& picture : pictures_) {
        if (!best) {
            best = picture.get();
        } else if (picture->scale != best->scale) {
            if (std::abs(picture->scale - scale) < std::abs(best->scale - scale))
                best = picture.get();
        } else {
            const qint64 a = Area(picture->size);
            const qint64 b = Area(best->size);
            const qint64 chosen = std::min(a, b) >= wanted ? std::min(a, b) : std::max(a, b);
            if (chosen == a)
                best = picture.get();
        }
    }
    if (best && best->read.isNull())
        best->read = QIcon(QPixmap(best->fileName));
    return best;
}

QSize LazyIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    // In the window's pixels, so among the pictures of density 1 first.
    const Picture* picture = PictureFor(size, 1);
    if (!picture)
        return QSize();
    QSize actual = picture->size;
    if (!actual.isNull() && (actual.width() > size.width() || actual.height() > size.height()))
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QPixmap LazyIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1);
}

QPixmap LazyIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    const Picture* picture = PictureFor(size, scale);
    if (!picture)
        return QPixmap();
    // Asked at density 1, the icon of the one picture hands `size` pixels to its own engine,
    // which scales the picture down to them and tints it for the mode; the caller sets the
    // density of what it gets.
    return picture->read.pixmap(size, 1.0, mode, state);
}

void LazyIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const QPaintDevice* device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
}

QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    QList<QSize> sizes;
    if (mode != QIcon::Normal || state != QIcon::Off)
        return sizes;
    for (const std::shared_ptr<Picture>& picture : pictures_)
        sizes.append(picture->size);
    return sizes;
}

bool LazyIconEngine::isNull()
{
    return pictures_.empty();
}

QString LazyIconEngine::key() const
{
    return QStringLiteral("LazyIconEngine");
}

QIconEngine* LazyIconEngine::clone() const
{
    return new LazyIconEngine(*this);
}
