// Draws the program's pictures into a folder: the ten 16 x 16 tool bar pictures, the
// program icon in three sizes and the about box banner. The tool bar pictures are pixel
// art from character grids, so they stay crisp at their size; the icon and the banner are
// drawn smooth with QPainter. With --sheet FILE it also writes every picture enlarged on
// one sheet, for looking at them.
//
// Usage: kelmora_draw_pictures OUTPUT_FOLDER [--sheet FILE]

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// One colour per grid character; '.' is transparent.
const QHash<char, QColor>& Palette()
{
    static const QHash<char, QColor> colours = {
        {'k', QColor(0x20, 0x20, 0x20)}, // outline
        {'d', QColor(0x50, 0x50, 0x50)}, // dark grey
        {'g', QColor(0x90, 0x90, 0x90)}, // grey
        {'G', QColor(0xc8, 0xc8, 0xc8)}, // light grey
        {'w', QColor(0xff, 0xff, 0xff)},
        {'y', QColor(0xf4, 0xcc, 0x20)}, // yellow
        {'Y', QColor(0xfc, 0xe8, 0x7c)}, // light yellow
        {'o', QColor(0xc8, 0x88, 0x10)}, // dark yellow
        {'p', QColor(0xf0, 0x90, 0x98)}, // eraser pink
        {'t', QColor(0xf0, 0xcc, 0x98)}, // bare wood
        {'b', QColor(0x28, 0x58, 0xc0)}, // blue
        {'D', QColor(0x14, 0x2c, 0x78)}, // dark blue
        {'B', QColor(0x88, 0xb0, 0xe8)}, // light blue
        {'s', QColor(0xa8, 0xd8, 0xf8)}, // sky
        {'n', QColor(0x30, 0xb0, 0x30)}, // green
        {'N', QColor(0x10, 0x68, 0x10)}, // dark green
        {'r', QColor(0xd8, 0x28, 0x28)}, // red
        {'m', QColor(0xa8, 0x6c, 0x30)}, // brown
        {'M', QColor(0x6c, 0x40, 0x18)}, // dark brown
        {'u', QColor(0xd0, 0x9c, 0x5c)}, // light brown
    };
    return colours;
}

using Grid = std::vector<const char*>;

// Paints a 16 x 16 grid over `image`; transparent cells leave what is below.
void PaintGrid(QImage& image, const Grid& grid)
{
    if (grid.size() != 16)
        qFatal("a tool bar grid needs 16 rows, not %zu", grid.size());
    for (int y = 0; y < 16; ++y) {
        if (std::strlen(grid[y]) != 16)
            qFatal("row %d of a tool bar grid is not 16 characters: %s", y, grid[y]);
        for (int x = 0; x < 16; ++x) {
            const char cell = grid[y][x];
            if (cell == '.')
                continue;
            if (!Palette().contains(cell))
                qFatal("unknown colour '%c' in a tool bar grid", cell);
            image.setPixelColor(x, y, Palette().value(cell));
        }
    }
}

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage FromGrids(std::initializer_list<Grid> layers)
{
    QImage image = Blank(16, 16);
    for (const Grid& layer : layers)
        PaintGrid(image, layer);
    return image;
}

// A page with a title line and four labelled fields: the "form" of two pictures.
const Grid kForm = {
    "................",
    ".kkkkkkkkkkk....",
    ".kwwwwwwwwwk....",
    ".kwddddddwwk....",
    ".kwwwwwwwwwk....",
    ".kwggwGGGGwk....",
    ".kwwwwwwwwwk....",
    ".kwggwGGGGwk....",
    ".kwwwwwwwwwk....",
    ".kwggwGGGGwk....",
    ".kwwwwwwwwwk....",
    ".kwggwGGGGwk....",
    ".kwwwwwwwwwk....",
    ".kwwwwwwwwwk....",
    ".kwwwwwwwwwk....",
    ".kkkkkkkkkkk....",
};

// A clipboard: brown board with its metal clip; the sheet on it comes from another layer.
const Grid kClipboard = {
    "......kkkk......",
    ".kkkkkkGGkkkkkk.",
    ".kuukGGGGGGkuuk.",
    ".kuukggggggkuuk.",
    ".kuuukkkkkkuuuk.",
    ".kuuuuuuuuuuuuk.",
    ".kuuuuuuuuuuuuk.",
    ".kuuuuuuuuuuuuk.",
    ".kuuuuuuuuuuuuk.",
    ".kuuuuuuuuuuuuk.",
    ".kuuuuuuuuuuuuk.",
    ".kuuuuuuuuuuuuk.",
    ".kuuuuuuuuuuuuk.",
    ".kuuuuuuuuuuuuk.",
    ".kummmmmmmmmmmk.",
    ".kkkkkkkkkkkkkk.",
};

QImage BlankPage()
{
    return FromGrids({{
        "................",
        "..kkkkkkkkk.....",
        "..kwwwwwwwkk....",
        "..kwwwwwwwkGk...",
        "..kwwwwwwwkGGk..",
        "..kwwwwwwwkkkkk.",
        "..kwwwwwwwwwwwk.",
        "..kwwwwwwwwwwwk.",
        "..kwwwwwwwwwwwk.",
        "..kwwwwwwwwwwwk.",
        "..kwwwwwwwwwwwk.",
        "..kwwwwwwwwwwwk.",
        "..kwwwwwwwwwwwk.",
        "..kwwwwwwwwwwwk.",
        "..kwwwwwwwwwwwk.",
        "..kkkkkkkkkkkkk.",
    }});
}

// A pencil lying along the anti-diagonal, eraser at the top right, point at the bottom
// left. Cells are placed by their distance across the pencil (x + y) and along it (x - y).
QImage FormWithPencil()
{
    QImage image = FromGrids({kForm});
    constexpr int centre = 16;    // x + y of the pencil's middle line
    constexpr int eraserEnd = 13; // x - y of the eraser's end
    constexpr int pointEnd = -6;  // x - y of the graphite point
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const int across = x + y - centre;
            const int along = x - y;
            if (std::abs(across) > 2 || along > eraserEnd || along < pointEnd)
                continue;
            // Toward the point the pencil narrows by one cell on each side every two steps.
            const int halfWidth = along >= pointEnd + 6 ? 1 : (along - pointEnd) / 2 - 2;
            char cell = '.';
            if (along >= eraserEnd - 1)
                cell = std::abs(across) <= 2 ? 'k' : '.';
            else if (along <= pointEnd + 1)
                cell = across == 0 ? 'k' : '.';
            else if (std::abs(across) == halfWidth + 1)
                cell = 'k';
            else if (std::abs(across) > halfWidth + 1)
                cell = '.';
            else if (along >= eraserEnd - 4)
                cell = 'p';
            else if (along >= eraserEnd - 6)
                cell = across < 0 ? 'G' : 'g';
            else if (along >= pointEnd + 6)
                cell = across < 0 ? 'Y' : (across == 0 ? 'y' : 'o');
            else
                cell = 't';
            if (cell != '.')
                image.setPixelColor(x, y, Palette().value(cell));
        }
    }
    return image;
}

// Four sectors with a dark rim and dark radii.
QImage PieChart()
{
    QImage image = Blank(16, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF disc(1, 1, 14, 14);
    struct Sector {
        int startDegrees;
        int spanDegrees;
        char colour;
    };
    const Sector sectors[] = {{90, 150, 'b'}, {240, 70, 'y'}, {310, 90, 'n'}, {40, 50, 'r'}};
    painter.setPen(QPen(Palette().value('k'), 1));
    for (const Sector& sector : sectors) {
        painter.setBrush(Palette().value(sector.colour));
        painter.drawPie(disc, sector.startDegrees * 16, sector.spanDegrees * 16);
    }
    return image;
}

QImage ClipboardWithPage()
{
    return FromGrids({kClipboard,
                      {
                          "................",
                          "................",
                          "................",
                          "................",
                          "................",
                          "...wwwwwwwwww...",
                          "...wggggggggw...",
                          "...wwwwwwwwww...",
                          "...wggggggwww...",
                          "...wwwwwwwwww...",
                          "...wggggggggw...",
                          "...wwwwwwwwww...",
                          "...wgggggwwww...",
                          "...wwwwwwwwww...",
                          "................",
                          "................",
                      }});
}

QImage ClipboardWithPicture()
{
    return FromGrids({kClipboard,
                      {
                          "................",
                          "................",
                          "................",
                          "................",
                          "................",
                          "...dddddddddd...",
                          "...dssssssyyd...",
                          "...dssssssyyd...",
                          "...dssssssssd...",
                          "...dssnnssssd...",
                          "...dsnnnnssnd...",
                          "...dnnnnnnnnd...",
                          "...dNnnnnnnNd...",
                          "...dddddddddd...",
                          "................",
                          "................",
                      }});
}

QImage Printer()
{
    return FromGrids({{
        "................",
        "....kkkkkkkk....",
        "....kwwwwwwk....",
        "....kwggggwk....",
        "....kwwwwwwk....",
        "..kkkkkkkkkkkk..",
        ".kGGGGGGGGGGGGk.",
        ".kGGGGGGGGGGnGk.",
        ".kggggggggggggk.",
        ".kgkkkkkkkkkkgk.",
        ".kgkwwwwwwwwkgk.",
        ".kkkwggggggwkkk.",
        "...kwwwwwwwwk...",
        "...kwggggwwwk...",
        "...kwwwwwwwwk...",
        "...kkkkkkkkkk...",
    }});
}

QImage Key()
{
    return FromGrids({{
        "................",
        "................",
        "................",
        "..kkkk..........",
        ".kyYYyk.........",
        "kyYooyyk........",
        "kyo..oykkkkkkkk.",
        "kyo..oyYYYYYYYyk",
        "kyyooyyyooooooyk",
        ".kyyyyokkkyokyok",
        "..kkkk...kyokkkk",
        ".........kkkk...",
        "................",
        "................",
        "................",
        "................",
    }});
}

QImage HelpBook()
{
    return FromGrids({{
        "................",
        "..kkkkkkkkkkkk..",
        "..kDbbbbbbbbbk..",
        "..kDbbyyyybbbk..",
        "..kDbyybbyybbk..",
        "..kDbbbbbyybbk..",
        "..kDbbbbyybbbk..",
        "..kDbbbyybbbbk..",
        "..kDbbbyybbbbk..",
        "..kDbbbbbbbbbk..",
        "..kDbbbyybbbbk..",
        "..kDbbbyybbbbk..",
        "..kDkkkkkkkkkk..",
        "..kDwwwwwwwwwwk.",
        "..kDGGGGGGGGGGk.",
        "...kkkkkkkkkkkk.",
    }});
}

// A door swung open toward us on its left hinge, and a green arrow leaving through it.
QImage ExitDoor()
{
    return FromGrids({{
        "................",
        "kk...kkkkkkkk...",
        "kmk..kddddddk...",
        "kmmk.kddddddk...",
        "kmmmkkddddddk...",
        "kmmmkkddddkddk..",
        "kmmmkkddddknnk..",
        "kmyykkkkkkknnnk.",
        "kmyyknnnnnnnnnnk",
        "kmmmknnnnnnnnnk.",
        "kmmmkkkkkkknnk..",
        "kmmmkkddddknk...",
        "kmmmkkddddkdk...",
        "kmmk.kddddddk...",
        "kmk..kddddddk...",
        "kk...kkkkkkkk...",
    }});
}

QImage FormWithCheck()
{
    return FromGrids({kForm,
                      {
                          "................",
                          "................",
                          "................",
                          "................",
                          "................",
                          "................",
                          "..............NN",
                          ".............NnN",
                          "............NnnN",
                          "......NN...NnnN.",
                          ".....NnnN.NnnN..",
                          ".....NnnnNnnN...",
                          "......NnnnnN....",
                          ".......NnnN.....",
                          "........NN......",
                          "................",
                      }});
}

// The program icon: a bathroom scale seen from above, its dial at the top, and a falling
// green curve on the mat. Drawn on a 48-unit square scaled to `size`.
QImage ProgramIcon(int size)
{
    QImage image = Blank(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(size / 48.0, size / 48.0);
    const qreal pen = size <= 16 ? 2.4 : (size <= 32 ? 1.6 : 1.2);

    const QRectF body(3, 3, 42, 42);
    QLinearGradient metal(body.topLeft(), body.bottomRight());
    metal.setColorAt(0, QColor(0xf4, 0xf6, 0xf8));
    metal.setColorAt(1, QColor(0x9c, 0xa8, 0xb4));
    painter.setPen(QPen(QColor(0x30, 0x38, 0x48), pen));
    painter.setBrush(metal);
    painter.drawRoundedRect(body, 8, 8);

    // The dial: a white half disc with ticks and a red needle.
    const QPointF hub(24, 22);
    const QRectF dial(10, 8, 28, 28);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(0x30, 0x38, 0x48), pen));
    QPainterPath half;
    half.moveTo(hub);
    half.arcTo(dial, 0, 180);
    half.closeSubpath();
    painter.drawPath(half);
    if (size > 16) {
        painter.setPen(QPen(QColor(0x30, 0x38, 0x48), pen * 0.8));
        for (int tick = 1; tick < 8; ++tick) {
            const qreal angle = std::numbers::pi * tick / 8;
            const QPointF direction(std::cos(angle), -std::sin(angle));
            painter.drawLine(hub + direction * 11.5, hub + direction * (tick % 2 ? 13 : 9.5));
        }
    }
    painter.setPen(QPen(QColor(0xd0, 0x20, 0x20), pen * 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(hub, hub + QPointF(std::cos(std::numbers::pi / 3), -std::sin(std::numbers::pi / 3)) * 12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x30, 0x38, 0x48));
    painter.drawEllipse(hub, 2, 2);

    // The mat with the falling weight curve.
    const QRectF mat(9, 26, 30, 15);
    painter.setPen(QPen(QColor(0x50, 0x5c, 0x6c), pen * 0.8));
    painter.setBrush(QColor(0x40, 0x4c, 0x5c));
    painter.drawRoundedRect(mat, 3, 3);
    QPainterPath curve;
    curve.moveTo(12, 29.5);
    curve.cubicTo(18, 30, 20, 37, 26, 36);
    curve.cubicTo(30, 35.5, 32, 35, 36, 36.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x50, 0xe0, 0x60), pen * 1.7, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(curve);
    return image;
}

// The about box banner: the maker's mark and name on a blue band, with a falling curve.
QImage Banner()
{
    QImage image(298, 81, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    QLinearGradient band(0, 0, 298, 81);
    band.setColorAt(0, QColor(0x15, 0x30, 0x60));
    band.setColorAt(1, QColor(0x1e, 0x7a, 0x86));
    painter.fillRect(image.rect(), band);

    // A soft weight curve along the foot of the band, falling toward the right.
    QPainterPath curve;
    curve.moveTo(64, 64);
    curve.cubicTo(120, 62, 150, 74, 200, 72);
    curve.cubicTo(240, 70, 270, 66, 298, 68);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(curve);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 120));
    for (const QPointF& point : {QPointF(64, 64), QPointF(132, 66.5), QPointF(200, 72), QPointF(268, 66.6)})
        painter.drawEllipse(point, 3, 3);

    // The maker's mark: a ring with a leaf-like stroke, left of the name.
    const QPointF mark(38, 40);
    QRadialGradient glow(mark, 22);
    glow.setColorAt(0, QColor(0x7f, 0xd8, 0xc8));
    glow.setColorAt(1, QColor(0x2a, 0x9a, 0x8e));
    painter.setBrush(glow);
    painter.setPen(QPen(QColor(255, 255, 255, 220), 2));
    painter.drawEllipse(mark, 20, 20);
    QPainterPath leaf;
    leaf.moveTo(mark + QPointF(-11, 9));
    leaf.cubicTo(mark + QPointF(-8, -10), mark + QPointF(6, -12), mark + QPointF(12, -10));
    leaf.cubicTo(mark + QPointF(10, 2), mark + QPointF(0, 10), mark + QPointF(-11, 9));
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    painter.drawPath(leaf);
    painter.setPen(QPen(QColor(0x2a, 0x9a, 0x8e), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(mark + QPointF(-9, 7), mark + QPointF(8, -7));

    QFont name(QStringLiteral("Liberation Sans"));
    name.setPixelSize(22);
    name.setBold(true);
    painter.setFont(name);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(68, 40), QStringLiteral("Ateliers Merlonne"));
    QFont motto(QStringLiteral("Liberation Sans"));
    motto.setPixelSize(11);
    motto.setItalic(true);
    painter.setFont(motto);
    painter.setPen(QColor(0xd8, 0xec, 0xf0));
    painter.drawText(QPointF(70, 58), QStringLiteral("Logiciels pour la santé au quotidien"));

    // A light rule along the bottom edge sets the band off from the dialog.
    painter.setPen(QPen(QColor(0x9c, 0xd4, 0xdc), 1));
    painter.drawLine(0, 80, 297, 80);
    return image;
}

// Every picture enlarged eight times on a grey sheet, one row of tool bar pictures, one of icons.
QImage Sheet(const std::vector<QImage>& toolbar, const std::vector<QImage>& icons, const QImage& banner)
{
    constexpr int zoom = 8;
    QImage sheet(10 * (16 * zoom + 8) + 8, 16 * zoom + 48 * 4 + banner.height() * 2 + 40,
                 QImage::Format_ARGB32);
    sheet.fill(QColor(0xd4, 0xd0, 0xc8));
    QPainter painter(&sheet);
    int x = 8;
    for (const QImage& picture : toolbar) {
        painter.drawImage(QRect(x, 8, 16 * zoom, 16 * zoom), picture);
        x += 16 * zoom + 8;
    }
    x = 8;
    const int iconsTop = 16 * zoom + 16;
    for (const QImage& icon : icons) {
        painter.drawImage(QRect(x, iconsTop, icon.width() * 4, icon.height() * 4), icon);
        x += icon.width() * 4 + 16;
    }
    for (const QImage& picture : toolbar) {
        painter.drawImage(x, iconsTop, picture);
        x += 24;
    }
    painter.drawImage(QRect(8, iconsTop + 48 * 4 + 8, banner.width() * 2, banner.height() * 2), banner);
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

    const std::vector<std::pair<QString, QImage>> toolbar = {
        {QStringLiteral("toolbar-0-blank-page.png"), BlankPage()},
        {QStringLiteral("toolbar-1-form-pencil.png"), FormWithPencil()},
        {QStringLiteral("toolbar-2-pie-chart.png"), PieChart()},
        {QStringLiteral("toolbar-3-clipboard-page.png"), ClipboardWithPage()},
        {QStringLiteral("toolbar-4-clipboard-picture.png"), ClipboardWithPicture()},
        {QStringLiteral("toolbar-5-printer.png"), Printer()},
        {QStringLiteral("toolbar-6-key.png"), Key()},
        {QStringLiteral("toolbar-7-help-book.png"), HelpBook()},
        {QStringLiteral("toolbar-8-exit-door.png"), ExitDoor()},
        {QStringLiteral("toolbar-9-form-check.png"), FormWithCheck()},
    };
    std::vector<QImage> toolbarImages;
    for (const auto& [name, image] : toolbar) {
        Save(image, folder.filePath(name));
        toolbarImages.push_back(image);
    }
    std::vector<QImage> icons;
    for (int size : {16, 32, 48}) {
        icons.push_back(ProgramIcon(size));
        Save(icons.back(), folder.filePath(QStringLiteral("kelmora-%1.png").arg(size)));
    }
    const QImage banner = Banner();
    Save(banner, folder.filePath(QStringLiteral("banner.png")));
    if (arguments.size() == 4)
        Save(Sheet(toolbarImages, icons, banner), arguments.at(3));
    return 0;
}
