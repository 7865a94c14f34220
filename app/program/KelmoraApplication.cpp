/*
 * Sets the name, resources, icon and French Qt translations, and overrides notify so that a
 * KelmoraError escaping any event handler is shown as an error instead of leaving the event loop.
 */
#include "KelmoraApplication.h"

#include "Dialogs.h"
#include "Errors.h"
#include "KelmoraResources.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

KelmoraApplication::KelmoraApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(kApplicationTitle);
    InitKelmoraResources();
    setWindowIcon(KelmoraIcon());
    auto* translator = new QTranslator(this);
    if (translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
}

bool KelmoraApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const KelmoraError& error) {
        // Before SetDialogs is called, the error is dropped silently.
        if (dialogs_)
            dialogs_->Error(error.message());
        return false;
    }
}
