// The settings file on arbitrary bytes, at the level of the INI file, through the program's own
// load and save sequences: any bytes load, and load -> save -> bytes -> load gives every stored
// value back as it was read.

#include "FuzzCheck.h"
#include "IniFile.h"
#include "PatientFile.h"
#include "PatientSettings.h"

#include <cstdint>

namespace {

QByteArray SavedOver(const QByteArray& bytes, const PatientFile& values)
{
    IniFile ini = IniFile::FromBytes(bytes);
    values.SaveInto(ini);
    return ini.ToBytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const PatientFile loaded = PatientFile::FromBytes(bytes);
    const QByteArray saved = SavedOver(bytes, loaded);
    const PatientFile reloaded = PatientFile::FromBytes(saved);
    for (const PatientSetting& setting : PatientSettingsTable()) {
        // Loaded texts are written back as they were read, carriage returns included.
        if (loaded.Value(setting) != reloaded.Value(setting))
            FuzzFail(QStringLiteral("%1/%2 reads back after a save").arg(setting.section, setting.key),
                     loaded.Value(setting), reloaded.Value(setting));
    }
    // The first save may move the sections it does not erase before those it appends again;
    // from the second save on, saving the same values writes the same bytes.
    const QByteArray secondBytes = SavedOver(saved, reloaded);
    const QByteArray thirdBytes = SavedOver(secondBytes, reloaded);
    if (thirdBytes != secondBytes)
        FuzzFail(QStringLiteral("the file settles after the second save"), QString::fromLatin1(secondBytes.toHex()),
                 QString::fromLatin1(thirdBytes.toHex()));
    return 0;
}
