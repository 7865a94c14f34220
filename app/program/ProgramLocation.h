#pragma once
// Where the program file lies, found without loss: the settings file and the help file are
// beside it, and a wrong folder would mean another patient's file, or none.

#include <QString>

// The full path of the running program file. Throws KelmoraError with a French message when
// it cannot be found or its name cannot be written as a text that leads back to it (a folder
// whose name is not valid in the system's encoding): the program must then stop rather than
// use another folder.
QString ProgramFilePath();

// The settings file of the program at `programPath`: its path with the extension ".ini".
QString SettingsFileOf(const QString& programPath);
