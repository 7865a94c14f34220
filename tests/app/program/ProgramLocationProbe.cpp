// Helper of the program-location test: prints the settings file that a program at this
// program's place would use, or the message that stops it.

#include "Errors.h"
#include "ProgramLocation.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        std::puts(SettingsFileOf(ProgramFilePath()).toUtf8().constData());
        return 0;
    } catch (const KelmoraError& error) {
        std::puts(error.message().toUtf8().constData());
        return 1;
    }
}
