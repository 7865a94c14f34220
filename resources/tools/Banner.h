#pragma once
// The about box banner: the maker's mark and name on a blue band, 298 x 81 at a density of 1.

#include <QImage>
#include <QSize>

// The banner's size in pixels at a density of `ratio`.
QSize BannerPixelSize(qreal ratio);

// The banner drawn for a density of `ratio`.
QImage Banner(qreal ratio);
