// The program's folder, found from the program file's path as bytes: a folder whose name is not
// valid UTF-8 stops the program with a message instead of sending it to another folder.

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Copies the probe into `folder` (bytes), runs it and returns its exit status and output.
std::pair<int, QByteArray> RunProbeIn(const QByteArray& folder)
{
    if (mkdir(folder.constData(), 0700) != 0)
        return {-1, "cannot make the folder"};
    const QByteArray copy = folder + "/kelmora";
    QFile probe(QStringLiteral(PROGRAM_LOCATION_PROBE));
    if (!probe.open(QIODevice::ReadOnly))
        return {-1, "cannot read the probe"};
    FILE* out = std::fopen(copy.constData(), "wb");
    const QByteArray program = probe.readAll();
    const bool copied = out && std::fwrite(program.constData(), 1, std::size_t(program.size()), out) == std::size_t(program.size());
    if (out)
        std::fclose(out);
    if (!copied || chmod(copy.constData(), 0700) != 0)
        return {-1, "cannot copy the probe"};
    // The libraries it needs stay where they were built.
    FILE* run = popen(("LD_LIBRARY_PATH='" LIBRARY_FOLDER "' '" + copy + "'").constData(), "r");
    QByteArray output;
    char buffer[512];
    for (std::size_t n; run && (n = std::fread(buffer, 1, sizeof buffer, run)) > 0;)
        output.append(buffer, qsizetype(n));
    const int status = run ? pclose(run) : -1;
    // Removed here: QTemporaryDir cannot name a folder whose name is not valid UTF-8.
    unlink(copy.constData());
    rmdir(folder.constData());
    return {status, output.trimmed()};
}

TEST(ProgramLocationTest, SettingsFileBesideTheProgramOrAStopWhenTheFolderNameIsNotReadable)
{
    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path());

    const auto [readableStatus, readable] = RunProbeIn(base + "/Caf\xc3\xa9");
    EXPECT_EQ(readableStatus, 0);
    EXPECT_EQ(readable, base + "/Caf\xc3\xa9/kelmora.ini");

    const auto [latin1Status, latin1] = RunProbeIn(base + "/Caf\xe9");
    EXPECT_NE(latin1Status, 0);
    EXPECT_TRUE(latin1.startsWith("Kelmora ne peut pas lire le nom du dossier o\xc3\xb9 il est install\xc3\xa9 : "))
        << latin1.constData();
    EXPECT_TRUE(latin1.endsWith("puis relancez-le.")) << latin1.constData();
}

} // namespace
