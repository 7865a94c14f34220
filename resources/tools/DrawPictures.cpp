// Draws the program's pictures into a folder: the ten tool bar pictures and the about box
// banner for the densities 1, 1.5 and 2, and the program icon in the usual icon sizes and
// as a vector drawing. At density 1 the tool bar pictures are pixel art from character
// grids, crisp at 16 x 16; above it they are drawn smooth at their size. With --sheet FILE
// it also writes every picture enlarged on one sheet, for looking at them.
//
// Usage: kelmora_draw_pictures OUTPUT_FOLDER [--sheet FILE]

#include "Banner.h"
#include "ProgramIcon.h"
#include "ToolBarDrawings.h"
#include "ToolBarPixelArt.h"

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace {

struct ToolBarPicture {
    const char* name; // the file name without density and extension
    QImage (*pixelArt)();
    void (*draw)(QPainter&);
};

// In the order of the pictures' numbers in the program's resources.
const ToolBarPicture kToolBar[] = {
    {"toolbar-0-blank-page", BlankPage, DrawBlankPage},
    {"toolbar-1-form-pencil", FormWithPencil, DrawFormWithPencil},
    {"toolbar-2-pie-chart", PieChart, DrawPieChart},
    {"toolbar-3-clipboard-page", ClipboardWithPage, DrawClipboardWithPage},
    {"toolbar-4-clipboard-picture", ClipboardWithPicture, DrawClipboardWithPicture},
    {"toolbar-5-printer", Printer, DrawPrinter},
    {"toolbar-6-key", Key, DrawKey},
    {"toolbar-7-help-book", HelpBook, DrawHelpBook},
    {"toolbar-8-exit-door", ExitDoor, DrawExitDoor},
    {"toolbar-9-form-check", FormWithCheck, DrawFormWithCheck},
};

// The densities drawn above 1, with the suffix of their file names.
struct Density {
    qreal ratio;
    const char* suffix;
};
const Density kHigherDensities[] = {{1.5, "@1.5x"}, {2, "@2x"}};

// The icon sizes of the desktop's icon theme, and those the program's own windows ask for
// at the higher densities (the 32-pixel about box icon and the 48-pixel window icon).
const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 72, 96, 128, 256};

QImage DrawnToolBarPicture(const ToolBarPicture& picture, qreal ratio)
{
    const int size = qRound(16 * ratio);
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(ratio, ratio);
    picture.draw(painter);
    return image;
}

// Every picture on a grey sheet: the tool bar at each density enlarged to the same size,
// then the icons, then the banners.
QImage Sheet(const std::vector<std::vector<QImage>>& toolbarRows, const std::vector<QImage>& icons,
             const std::vector<QImage>& banners)
{
    constexpr int cell = 96;
    int height = 8 + static_cast<int>(toolbarRows.size()) * (cell + 8) + 256 + 16;
    for (const QImage& banner : banners)
        height += banner.height() + 8;
    QImage sheet(10 * (cell + 8) + 8, height, QImage::Format_ARGB32);
    sheet.fill(QColor(0xd4, 0xd0, 0xc8));
    QPainter painter(&sheet);
    int y = 8;
    for (const std::vector<QImage>& row : toolbarRows) {
        int x = 8;
        for (const QImage& picture : row) {
            painter.drawImage(QRect(x, y, cell, cell), picture);
            x += cell + 8;
        }
        y += cell + 8;
    }
    int x = 8;
    for (const QImage& icon : icons) {
        painter.drawImage(x, y, icon);
        x += icon.width() + 8;
    }
    y += 256 + 16;
    for (const QImage& banner : banners) {
        painter.drawImage(8, y, banner);
        y += banner.height() + 8;
    }
    return sheet;
}

void Save(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2 && !(arguments.size() == 4 && arguments.at(2) == QLatin1String("--sheet"))) {
        std::fprintf(stderr, "usage: kelmora_draw_pictures OUTPUT_FOLDER [--sheet FILE]\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        qFatal("cannot create %s", qPrintable(folder.path()));
    const auto path = [&folder](const QString& name) { return folder.filePath(name); };

    std::vector<std::vector<QImage>> toolbarRows(1);
    for (const ToolBarPicture& picture : kToolBar) {
        toolbarRows.front().push_back(picture.pixelArt());
        Save(toolbarRows.front().back(), path(QStringLiteral("%1.png").arg(QLatin1String(picture.name))));
    }
    for (const Density& density : kHigherDensities) {
        toolbarRows.emplace_back();
        for (const ToolBarPicture& picture : kToolBar) {
            toolbarRows.back().push_back(DrawnToolBarPicture(picture, density.ratio));
            Save(toolbarRows.back().back(), path(QStringLiteral("%1%2.png").arg(QLatin1String(picture.name),
                                                                                  QLatin1String(density.suffix))));
        }
    }

    std::vector<QImage> icons;
    for (int size : kIconSizes) {
        icons.push_back(ProgramIcon(size));
        Save(icons.back(), path(QStringLiteral("kelmora-%1.png").arg(size)));
    }
    WriteProgramIconSvg(path(QStringLiteral("kelmora.svg")));

    std::vector<QImage> banners = {Banner(1)};
    Save(banners.back(), path(QStringLiteral("banner.png")));
    for (const Density& density : kHigherDensities) {
        banners.push_back(Banner(density.ratio));
        Save(banners.back(), path(QStringLiteral("banner%1.png").arg(QLatin1String(density.suffix))));
    }

    if (arguments.size() == 4)
        Save(Sheet(toolbarRows, icons, banners), arguments.at(3));
    return 0;
}
