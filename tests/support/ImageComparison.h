#pragma once
// Compares two pictures pixel by pixel; a failure says how they differ (size, number of
// differing pixels, their bounding box, the first one with both colours) instead of
// printing raw image data.

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <cstdio>

inline ::testing::AssertionResult SameImage(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "sizes differ: " << actual.width() << "x" << actual.height()
                                             << " against " << expected.width() << "x" << expected.height();
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32);
    long differing = 0;
    QRect box;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == e.pixel(x, y))
                continue;
            if (differing++ == 0)
                first = QPoint(x, y);
            box |= QRect(x, y, 1, 1);
        }
    }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    char colours[64];
    std::snprintf(colours, sizeof colours, "#%08x against #%08x", a.pixel(first), e.pixel(first));
    return ::testing::AssertionFailure() << differing << " pixels differ, within (" << box.left() << ", "
                                         << box.top() << ") to (" << box.right() << ", " << box.bottom()
                                         << "); first at (" << first.x() << ", " << first.y() << "): " << colours;
}
