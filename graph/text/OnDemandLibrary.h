#pragma once
// A library opened only when what it serves is first used (printing, saving as SVG), so that
// a start that does not use it neither loads nor relocates it and the Qt modules it links.
//
// It is looked for in a given folder first (the program's own, or the folder of the chart's
// library), then where the dynamic linker looks for the module that holds this code: a test
// program with the chart built in finds it through its run path. Once open it stays open.
// Header only, so that the program and the chart each open their own library from their own
// code.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <dlfcn.h>

namespace Dravento {

class OnDemandLibrary {
public:
    // `fileName` in `folder`; `purpose` completes the error message ("pour imprimer").
    OnDemandLibrary(QString folder, QString fileName, QString purpose)
        : folder_(std::move(folder)), fileName_(std::move(fileName)), purpose_(std::move(purpose))
    {
    }
    OnDemandLibrary(const OnDemandLibrary&) = delete;
    OnDemandLibrary& operator=(const OnDemandLibrary&) = delete;

    // The address of the entry point `symbol`, opening the library first; null when the library
    // or the entry point is missing, and Error() says so.
    void* Resolve(const char* symbol)
    {
        if (!handle_ && !Open())
            return nullptr;
        dlerror();
        void* entry = dlsym(handle_, symbol);
        if (!entry)
            error_ = Message(QString::fromLocal8Bit(dlerror()));
        return entry;
    }

    // Why the last Resolve gave null, in French, with the path looked at and the system's reason.
    const QString& Error() const { return error_; }

    // The folder of the file (library or program) whose code lies at `address`.
    static QString FolderOfCode(const void* address)
    {
        Dl_info info{};
        if (!dladdr(address, &info) || !info.dli_fname || !*info.dli_fname)
            return QString();
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    }

private:
    bool Open()
    {
        const QString path = QDir(folder_).filePath(fileName_);
        handle_ = folder_.isEmpty() ? nullptr : dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (handle_)
            return true;
        const QString reason = folder_.isEmpty() ? QString() : QString::fromLocal8Bit(dlerror());
        handle_ = dlopen(QFile::encodeName(fileName_).constData(), RTLD_NOW | RTLD_LOCAL);
        if (handle_)
            return true;
        error_ = Message(reason.isEmpty() ? QString::fromLocal8Bit(dlerror()) : reason);
        return false;
    }

    QString Message(const QString& reason) const
    {
        const QString shown = QDir::toNativeSeparators(folder_.isEmpty() ? fileName_ : QDir(folder_).filePath(fileName_));
        return QStringLiteral("Impossible de charger la bibliothèque %1, nécessaire %2. Réinstallez le programme. (%3)")
            .arg(shown, purpose_, reason);
    }

    QString folder_;
    QString fileName_;
    QString purpose_;
    void* handle_ = nullptr;
    QString error_;
};

} // namespace Dravento
