#include "KelmoraResources.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterKelmoraResources()
{
    Q_INIT_RESOURCE(kelmora);
}

void InitKelmoraResources()
{
    static const bool registered = (RegisterKelmoraResources(), true);
    Q_UNUSED(registered);
}

QIcon KelmoraIcon()
{
    InitKelmoraResources();
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/kelmora-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/kelmora-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/kelmora.png"), QSize(48, 48));
    return icon;
}
