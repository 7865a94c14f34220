/*
 * Builds the program's icons and about banner from pictures compiled in as Qt resources,
 * registering them before each use. Icons are lazy engines handed one file per size or density.
 * The banner is a single pixmap chosen by density and tagged with it, so it draws at the same size
 * in window pixels.
 */
#include "KelmoraResources.h"

#include "LazyIconEngine.h"

#include <iterator>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterKelmoraResources()
{
    Q_INIT_RESOURCE(kelmora);
}

namespace {

// The densities the pictures are drawn for, with their file name suffixes.
struct Density {
    qreal ratio;
    const char* suffix;
};
constexpr Density kDensities[] = {{1, ""}, {1.5, "@1.5x"}, {2, "@2x"}};

} // namespace

void InitKelmoraResources()
{
    // A function-local static is initialised once, even across threads, so registration runs only
    // on the first call.
    static const bool registered = (RegisterKelmoraResources(), true);
    Q_UNUSED(registered);
}

QIcon KelmoraIcon()
{
    InitKelmoraResources();
    auto* engine = new LazyIconEngine;
    for (int size : {16, 24, 32, 64, 72, 96})
        engine->AddPicture(QStringLiteral(":/icons/kelmora-%1.png").arg(size), QSize(size, size));
    engine->AddPicture(QStringLiteral(":/icons/kelmora.png"), QSize(48, 48));
    return QIcon(engine);
}

QIcon ToolBarIcon(int index)
{
    InitKelmoraResources();
    auto* engine = new LazyIconEngine;
    for (const Density& density : kDensities) {
        const int size = qRound(16 * density.ratio);
        engine->AddPicture(QStringLiteral(":/toolbar/%1%2.png").arg(index).arg(QLatin1String(density.suffix)),
                           QSize(size, size));
    }
    return QIcon(engine);
}

QPixmap AboutBanner(qreal devicePixelRatio)
{
    InitKelmoraResources();
    // The first density at or above the one asked: 1.25 picks "@1.5x"; anything above 2 keeps the
    // last, "@2x".
    const Density* chosen = &kDensities[std::size(kDensities) - 1];
    for (const Density& density : kDensities) {
        if (density.ratio >= devicePixelRatio) {
            chosen = &density;
            break;
        }
    }
    QPixmap banner(QStringLiteral(":/about/banner%1.png").arg(QLatin1String(chosen->suffix)));
    banner.setDevicePixelRatio(chosen->ratio);
    return banner;
}
