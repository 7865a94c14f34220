// The contrast ratio and the text colour chosen for a background.

#include "TextContrast.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

TEST(TextContrast, RatioOfKnownPairs)
{
    const struct {
        const char* name;
        QColor first, second;
        double ratio;
    } pairs[] = {
        {"black on white", Qt::black, Qt::white, 21.0},
        {"same colour", QColor(128, 0, 128), QColor(128, 0, 128), 1.0},
        {"white on black, either order", Qt::white, Qt::black, 21.0},
        {"black on olive", Qt::black, QColor(128, 128, 0), 5.004},
        {"white on red", Qt::white, QColor(255, 0, 0), 3.998},
        {"white on the guidelines' grey", Qt::white, QColor(118, 118, 118), 4.54},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.name);
        EXPECT_NEAR(ContrastRatio(pair.first, pair.second), pair.ratio, 0.005);
    }
}

// Every band colour of the BMI field, with the text of a light and of a dark theme.
TEST(TextContrast, BandColoursGetReadableTextOnLightAndDarkThemes)
{
    const QColor lightThemeText(0, 0, 0);
    const QColor darkThemeText(252, 252, 252);
    const struct {
        const char* band;
        QColor background;
        QColor onLightTheme, onDarkTheme;
    } bands[] = {
        {"yellow", QColor(255, 255, 0), Qt::black, Qt::black},
        {"olive", QColor(128, 128, 0), Qt::black, Qt::black},
        {"red", QColor(255, 0, 0), Qt::black, Qt::black},
        {"purple", QColor(128, 0, 128), Qt::white, darkThemeText},
        {"fuchsia", QColor(255, 0, 255), Qt::black, Qt::black},
    };
    for (const auto& band : bands) {
        SCOPED_TRACE(band.band);
        const QColor onLight = ReadableTextColour(band.background, lightThemeText);
        const QColor onDark = ReadableTextColour(band.background, darkThemeText);
        EXPECT_EQ(onLight.name(), band.onLightTheme.name());
        EXPECT_EQ(onDark.name(), band.onDarkTheme.name());
        EXPECT_GE(ContrastRatio(band.background, onLight), kReadableContrast);
        EXPECT_GE(ContrastRatio(band.background, onDark), kReadableContrast);
    }
}

TEST(TextContrast, KeepsTheThemeColourWhereItReads)
{
    // A theme's own dark-grey text on its near-white field is kept, not forced to black.
    const QColor themeText(0x23, 0x26, 0x29);
    EXPECT_EQ(ReadableTextColour(QColor(0xfc, 0xfc, 0xfc), themeText), themeText);
    // Mid grey, where neither black nor white is far off: the better of the two.
    EXPECT_EQ(ReadableTextColour(QColor(128, 128, 128), QColor(120, 120, 120)).name(), QColor(Qt::black).name());
}

} // namespace
