// The tool bar pictures as 16 x 16 pixel art from character grids, crisp at their size:
// what the tool bar shows at a density of 1.

#include "ToolBarPixelArt.h"

#include "PictureKit.h"
#include "ToolBarDrawings.h"

#include <QPainter>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Grid = std::vector<const char*>;

// Paints a 16 x 16 grid over `image`; transparent cells leave what is below.
void PaintGrid(QImage& image, const Grid& grid)
{
    // A grid must have exactly 16 rows of exactly 16 characters. A wrong count stops the program
    // here rather than reading past the end of a short row.
    if (grid.size() != 16)
        qFatal("a tool bar grid needs 16 rows, not %zu", grid.size());
    for (int y = 0; y < 16; ++y) {
        if (std::strlen(grid[y]) != 16)
            qFatal("row %d of a tool bar grid is not 16 characters: %s", y, grid[y]);
        // x is the column in the row's string and y the row, so the first string is the top line
        // of the picture.
        for (int x = 0; x < 16; ++x) {
            const char cell = grid[y][x];
            // Skipping a '.' keeps what an earlier layer painted at that cell, or the transparent
            // start if no layer did.
            if (cell == '.')
                continue;
            // A character missing from the palette stops the program rather than painting
            // Palette().value's default colour.
            if (!Palette().contains(cell))
                qFatal("unknown colour '%c' in a tool bar grid", cell);
            // setPixelColor replaces the pixel outright instead of blending with it, so a lower
            // layer's colour never shows through a painted cell.
            image.setPixelColor(x, y, Palette().value(cell));
        }
    }
}

// Builds one picture from grids painted in the order given. Each later layer covers the earlier
// ones wherever it has a non-'.' cell.
QImage FromGrids(std::initializer_list<Grid> layers)
{
    // Starts from a transparent 16 x 16 picture, so the cells that no layer paints stay
    // see-through.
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

} // namespace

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
    // The pencil is set pixel by pixel over the finished form and replaces whatever the form had
    // in those cells.
    QImage image = FromGrids({kForm});
    constexpr int centre = 16;    // x + y of the pencil's middle line
    constexpr int eraserEnd = 13; // x - y of the eraser's end
    constexpr int pointEnd = -6;  // x - y of the graphite point
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // across and along always have the same parity, since they differ by 2y - 16. Each
            // value of along therefore meets only the across values of its own parity.
            const int across = x + y - centre;
            const int along = x - y;
            // The band check keeps cells with |across| at most 2 and along from -6 to 13. Every
            // other cell keeps the form's pixel.
            if (std::abs(across) > 2 || along > eraserEnd || along < pointEnd)
                continue;
            // Toward the point the pencil narrows by one cell on each side every two steps.
            const int halfWidth = along >= pointEnd + 6 ? 1 : (along - pointEnd) / 2 - 2;
            char cell = '.';
            // The branches below are tried in order, so the end cap and the point come before the
            // side outline. For example, x = 14, y = 2 gives across 0 and along 12, so that cell
            // is the eraser's dark end.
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
            // Cells left '.' inside the band also keep the form's pixel, such as the sides next to
            // the narrowed point.
            if (cell != '.')
                image.setPixelColor(x, y, Palette().value(cell));
        }
    }
    return image;
}

// The pie chart has no grid. It is the smooth drawing painted on a 16-pixel picture with the
// painter unscaled, so one unit is one pixel.
QImage PieChart()
{
    QImage image = Blank(16, 16);
    QPainter painter(&image);
    // DrawPieChart turns antialiasing on, so the edges of this density-1 picture are blended
    // rather than crisp.
    DrawPieChart(painter);
    return image;
}

QImage ClipboardWithPage()
{
    // The sheet layer covers the board from row 5 to row 13 and columns 3 to 12. Its '.' cells
    // leave the board and clip of kClipboard showing.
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
    // The picture layer is drawn as in the smooth drawing: sky, sun at the top right, then green
    // hills with a darker foot, framed in dark grey.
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
    // A single grid. The green ready light is the lone 'n' in row 7, column 12.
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
    // The bow's hole is made of '.' cells, so it stays transparent. The shaft and teeth reach the
    // right edge, column 15.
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
    // The spine is the 'D' column. The question mark is yellow cells on the blue cover, and the
    // pages show below the cover's bottom outline in row 12.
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
    // The arrow's 'n' cells cross the door frame's outline in column 10 and end at the tip in
    // column 15 of row 8.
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
    // The tick layer covers the form's last fields where they meet. For example, row 9, column 6
    // becomes the tick's 'N' in place of the form's 'G'.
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
