// Helper program of the fault tests: opens the main window on the settings file given as its
// argument, then forever puts the other of the two text sets into the fields and saves,
// printing one line per finished save. The test kills it at random moments.

#include "DialogSwitch.h"
#include "PatientTextSets.h"
#include "ScriptedDialogs.h"
#include "TForm1.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_saver <settings file>\n");
        return 2;
    }
    // A helper of the tests: never needs a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedDialogs dialogs;
    DialogSwitch dialogSwitch(dialogs);
    TForm1::Environment environment;
    environment.settingsPath = QString::fromLocal8Bit(argv[1]);
    environment.dialogs = &dialogSwitch;
    TForm1 form(environment);
    if (!dialogs.shown.empty()) {
        std::fprintf(stderr, "settings_saver: the settings file must hold a patient\n");
        return 2;
    }
    for (;;) {
        FillPatientSet(form, PatientSetShown(form) == 0 ? 1 : 0);
        form.SauveOptions();
        std::fputs("saved\n", stdout);
        std::fflush(stdout);
    }
}
