#include "BmiBandColour.h"

#include "InitialStatus.h"
#include "TextContrast.h"

#include <QApplication>
#include <QColor>
#include <QLineEdit>
#include <QPalette>

void ShowBmiBand(QLineEdit& field, BmiBand band)
{
    // The field's own colours, whatever band it showed before.
    const QPalette own = QApplication::palette(&field);
    QColor colour;
    switch (band) {
    case BmiBand::Yellow:
        colour = QColor(255, 255, 0);
        break;
    case BmiBand::Olive:
        colour = QColor(128, 128, 0);
        break;
    case BmiBand::Normal:
        colour = own.color(QPalette::Base);
        break;
    case BmiBand::Red:
        colour = QColor(255, 0, 0);
        break;
    case BmiBand::Purple:
        colour = QColor(128, 0, 128);
        break;
    case BmiBand::Fuchsia:
        colour = QColor(255, 0, 255);
        break;
    }
    // The text colour goes with the band: the theme's own where it reads on the band, else
    // black or white, so that a dark theme's light text never sits on yellow.
    const QColor text = band == BmiBand::Normal ? own.color(QPalette::Text)
                                                : ReadableTextColour(colour, own.color(QPalette::Text));
    QPalette palette = field.palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Text, text);
    field.setPalette(palette);
}
