/*
 * Opens the output library the first time it is needed, from the folder holding this code, and
 * returns the entry table that the library's function gives.
 */
#include "PageOutput.h"

#include "OnDemandLibrary.h"

#include <QtGlobal>

namespace Dravento {

const PageOutput* LoadPageOutput()
{
    // A function-local static, so it is built once, at the first call, and reused by every print
    // or SVG save after that.
    static OnDemandLibrary library(OnDemandLibrary::FolderOfCode(reinterpret_cast<const void*>(&LoadPageOutput)),
                                   QStringLiteral(DRAVENTOGRAPH_OUTPUT_LIBRARY),
                                   QStringLiteral("pour imprimer et enregistrer en SVG"));
    using Entry = const PageOutput* (*)();
    const auto entry = reinterpret_cast<Entry>(library.Resolve(kPageOutputEntry));
    // A library or entry that cannot be found gives null, with a warning that names the cause.
    if (!entry) {
        qWarning("%s", qPrintable(library.Error()));
        return nullptr;
    }
    return entry();
}

} // namespace Dravento
