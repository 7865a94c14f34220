#pragma once
// An icon engine that reads a picture file only when the icon is first asked for a size and
// density that this file serves. Qt's own engine reads every file given to QIcon::addFile at
// once, so an icon drawn for three densities cost three decodings at start-up where one is shown.
//
// It picks the picture as Qt's own engine does (the density of the picture closest to the one
// asked, then the smallest picture at least as large as the size asked, else the largest; a
// file named "…@2x" is of density 2) and hands it to Qt to scale and to tint for the mode, so
// the pixels are those of an icon built with QIcon::addFile from the same files. Its pictures
// come only through AddPicture, all for the normal mode and the off state.

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class LazyIconEngine : public QIconEngine {
public:
    LazyIconEngine() = default;

    // Adds the picture in `fileName`, `size` pixels large (the size its file holds).
    void AddPicture(const QString& fileName, QSize size);

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QString key() const override;
    QIconEngine* clone() const override;

private:
    // One picture; the copies of an engine share them, so each file is read at most once.
    struct Picture {
        QString fileName;
        QSize size;
        qreal scale;  // the density the file is drawn for
        QIcon read;   // once read, the file's picture as an icon of that one picture
    };

    // The picture for `size` pixels at density `scale`; null when there is none.
    Picture* PictureFor(QSize size, qreal scale) const;

    std::vector<std::shared_ptr<Picture>> pictures_;
};
