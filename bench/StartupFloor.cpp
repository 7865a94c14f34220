// The floor of the start-up benchmark: an empty Qt widget program with as many widgets as
// Kelmora's main window and its size, shown the same way, doing nothing else. One of its
// widgets is a line of text: any window that shows text pays for setting up the system's
// fonts, and a floor without it would leave out a cost of Qt, not of Kelmora.
//   startup_floor <widgets> <width> <height>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QWidget>

#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const int widgets = std::atoi(argv[1]);
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    window.setFixedSize(width, height);
    new QLabel(QStringLiteral("Suivi du poids"), central);
    // Plain children on a grid, until the window counts as many widgets as Kelmora's.
    for (int i = 0; window.findChildren<QWidget*>().size() + 1 < widgets; ++i) {
        auto* child = new QWidget(central);
        child->setGeometry((i % 16) * 34, 24 + (i / 16) * 24, 32, 22);
    }
    window.show();
    return app.exec();
}
