#include "TAboutBox.h"

#include "MemoryStatus.h"
#include "TFAbout.h"

#include <QApplication>

#include <exception>
#include <memory>

const QString TAboutBox::kDefaultCopyright = QStringLiteral("Copyright © 2004 Ateliers Merlonne");

TAboutBox::TAboutBox(QObject* owner) : QObject(owner)
{
    copyright_ = kDefaultCopyright;
}

void TAboutBox::Execute()
{
    static const SystemMemoryStatus systemMemory;
    std::unique_ptr<TFAbout> dialog;
    try {
        // No parent: the dialog belongs to the application, and exec() makes it modal to all windows.
        dialog = std::make_unique<TFAbout>(memorySource_ ? *memorySource_ : systemMemory);
    } catch (const std::exception&) {
        QApplication::beep();
        return;
    }
    dialog->SetProductTexts(ProductName(), Version(), Copyright());
    dialog->exec();
}
