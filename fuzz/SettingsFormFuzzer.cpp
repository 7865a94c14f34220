// The settings file on arbitrary bytes, through the real window: ChargeOptions takes any file,
// and ChargeOptions -> SauveOptions -> ChargeOptions shows every stored text as it was read and the
// same sex button again (or the save is refused, for UTF-8 text that Windows-1252 cannot hold). One window serves every input; the file lies in a memory-backed folder.

#include "DialogSwitch.h"
#include "Errors.h"
#include "FileEncoding.h"
#include "FuzzCheck.h"
#include "IniFile.h"
#include "PatientFile.h"
#include "ScriptedDialogs.h"
#include "TForm1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace {

struct Harness {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<QTemporaryDir> dir;
    ScriptedDialogs dialogs;
    DialogSwitch dialogSwitch{dialogs};
    std::unique_ptr<TForm1> form;
    std::vector<QLineEdit*> fields;
    QRadioButton* woman = nullptr;
    QRadioButton* man = nullptr;
};

Harness* harness = nullptr;

QStringList Texts()
{
    QStringList texts;
    for (QLineEdit* field : harness->fields)
        texts << field->text();
    return texts;
}

void WriteFile(const QByteArray& bytes)
{
    QFile file(harness->form->SettingsPath());
    FuzzCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the fuzz file can be written");
    file.write(bytes);
}

QByteArray ReadFile()
{
    QFile file(harness->form->SettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A new window on the fuzz file, as at a first start (its name prompt answered).
void OpenWindow()
{
    harness->form.reset();
    harness->fields.clear();
    QFile::remove(harness->dir->filePath(QStringLiteral("kelmora.ini")));
    harness->dialogs.inputBoxAnswers = {QStringLiteral("Fuzz")};
    TForm1::Environment environment;
    environment.settingsPath = harness->dir->filePath(QStringLiteral("kelmora.ini"));
    environment.dialogs = &harness->dialogSwitch;
    harness->form = std::make_unique<TForm1>(environment);
    for (const QString& name : StoredFieldNames()) {
        auto* field = harness->form->findChild<QLineEdit*>(name);
        FuzzCheck(field != nullptr, "every stored field exists", name);
        harness->fields.push_back(field);
    }
    harness->woman = harness->form->findChild<QRadioButton*>(QStringLiteral("RadioButton1"));
    harness->man = harness->form->findChild<QRadioButton*>(QStringLiteral("RadioButton2"));
    FuzzCheck(harness->woman && harness->man, "both sex buttons exist");
    harness->dialogs.shown.clear(); // the name prompt of the first start
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // This fuzz program, not Kelmora, runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    harness = new Harness;
    harness->app = std::make_unique<QApplication>(*argc, *argv);
    const QString shm = QStringLiteral("/dev/shm");
    harness->dir = std::make_unique<QTemporaryDir>(
        QDir(shm).exists() ? shm + QStringLiteral("/kelmora-fuzz-XXXXXX") : QString());
    OpenWindow();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    WriteFile(bytes);
    if (IsUtf16Text(bytes)) {
        // UTF-16 text is refused, and the window then leaves the file alone: a new one follows.
        bool refused = false;
        try {
            harness->form->ChargeOptions();
        } catch (const ReadError&) {
            refused = true;
        }
        FuzzCheck(refused, "a UTF-16 file is refused");
        OpenWindow();
        return 0;
    }
    harness->man->setChecked(true);
    harness->form->ChargeOptions();
    const QStringList loaded = Texts();
    const bool woman = harness->woman->isChecked();

    const bool unheld = !AsWindows1252(bytes).unheld.isEmpty();
    bool refused = false;
    try {
        harness->form->SauveOptions();
    } catch (const WriteError&) {
        refused = true;
    }
    if (refused != unheld)
        FuzzFail(QStringLiteral("the save is refused exactly for UTF-8 text that Windows-1252 cannot hold"),
                 QString::number(unheld), QString::number(refused));
    if (refused) {
        FuzzCheck(ReadFile() == bytes, "a refused save leaves the file as it was");
        return 0;
    }
    // The saved file is Windows-1252; if its bytes happen to be valid UTF-8 beyond ASCII too (the
    // lines that told them apart were in erased sections), the next load reads them as UTF-8.
    const QByteArray saved = ReadFile();
    if (AsWindows1252(saved).bytes != saved)
        return 0;
    // Different texts and the other button in the window, so that the second load has to set each.
    for (QLineEdit* field : harness->fields)
        field->setText(QStringLiteral("\u00a4"));
    (woman ? harness->man : harness->woman)->setChecked(true);
    harness->form->ChargeOptions();

    const QStringList reloaded = Texts();
    for (qsizetype i = 0; i < loaded.size(); ++i) {
        // Loaded texts are written back as they were read, carriage returns included.
        if (loaded[i] != reloaded[i])
            FuzzFail(harness->fields[std::size_t(i)]->objectName() + QStringLiteral(" reads back"), loaded[i],
                     reloaded[i]);
    }
    if (harness->woman->isChecked() != woman)
        FuzzFail(QStringLiteral("the sex button reads back"), woman ? "Femme" : "Homme", woman ? "Homme" : "Femme");
    if (!harness->dialogs.shown.empty())
        FuzzFail(QStringLiteral("no dialog"), QString(), harness->dialogs.shown.back().text);
    return 0;
}
