// The library opened when first needed: found in its folder or where the dynamic linker looks,
// and a French message naming it when it cannot be opened.
#include "OnDemandLibrary.h"
#include "PageOutput.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Dravento {

namespace {

const QFileInfo kOutputLibrary(QStringLiteral(DRAVENTOGRAPH_OUTPUT_FILE));

TEST(OnDemandLibrary, OpensTheLibraryInItsFolderAndGivesItsEntryPoint)
{
    // Both tests split this one path into a folder and a file name, the two pieces the
    // OnDemandLibrary constructor takes, so the success case and the missing-entry case open the
    // very same library.
    OnDemandLibrary library(kOutputLibrary.absolutePath(), kOutputLibrary.fileName(), QStringLiteral("pour imprimer"));
    using Entry = const PageOutput* (*)();
    // Resolve hands back an untyped pointer, so it is cast to the entry's real signature: a
    // function with no arguments that returns the table of output functions.
    const auto entry = reinterpret_cast<Entry>(library.Resolve(kPageOutputEntry));
    // When the pointer is null the text of Error() is streamed into the failure, so the log shows
    // why the library or its entry could not be found.
    ASSERT_NE(entry, nullptr) << qPrintable(library.Error());
    ASSERT_NE(entry(), nullptr);
    EXPECT_NE(entry()->print, nullptr);
    EXPECT_NE(entry()->saveSvg, nullptr);
}

TEST(OnDemandLibrary, MissingLibraryOrEntryGivesNullAndSaysWhichInFrench)
{
    const QTemporaryDir empty;
    struct Case {
        const char* name;
        QString folder;
        QString file;
        const char* symbol;
        QString named;  // the path the message must name
    };
    // One case looks in an empty temporary folder for a library that is not there; the other opens
    // the real library and asks for a symbol it lacks. In both the message must name the full
    // path, folder plus "/" plus file.
    const Case cases[] = {
        {"library missing", empty.path(), QStringLiteral("libabsent.so.2"), kPageOutputEntry,
         empty.path() + QStringLiteral("/libabsent.so.2")},
        {"entry missing", kOutputLibrary.absolutePath(), kOutputLibrary.fileName(), "NoSuchEntry",
         kOutputLibrary.absoluteFilePath()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnDemandLibrary library(c.folder, c.file, QStringLiteral("pour imprimer"));
        EXPECT_EQ(library.Resolve(c.symbol), nullptr);
        const QString error = library.Error();
        // Only the start of the message is fixed, so more text may follow it, such as the
        // reinstall advice checked next.
        EXPECT_TRUE(error.startsWith(QStringLiteral("Impossible de charger la bibliothèque ") + c.named +
                                     QStringLiteral(", nécessaire pour imprimer.")))
            << qPrintable(error);
        EXPECT_TRUE(error.contains(QStringLiteral("Réinstallez le programme."))) << qPrintable(error);
    }
}

} // namespace

} // namespace Dravento
