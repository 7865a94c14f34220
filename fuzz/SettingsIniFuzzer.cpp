// The settings file on arbitrary bytes, at the level of the INI file: any bytes load, and
// load -> the save's erase and write operations -> bytes -> load gives every stored text back
// (a line break in it as a space).

#include "FuzzCheck.h"
#include "IniFile.h"
#include "SettingsKeys.h"

#include <cstdint>

namespace {

QStringList ReadAll(const IniFile& ini, const std::vector<StoredKey>& keys)
{
    QStringList texts;
    for (const StoredKey& k : keys)
        texts << ini.ReadString(k.section, k.key);
    return texts;
}

// The save's operations in its order: "Patient" and each weigh-in section erased and
// written anew, "Nom" written into "Enregistrement" as it stands.
void SaveTexts(IniFile& ini, const std::vector<StoredKey>& keys, const QStringList& texts)
{
    QString erased;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const StoredKey& k = keys[i];
        if (k.section != QStringLiteral("Enregistrement") && k.section != erased) {
            ini.EraseSection(k.section);
            erased = k.section;
        }
        ini.WriteString(k.section, k.key, texts[qsizetype(i)]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<StoredKey> keys = AllStoredKeys();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    IniFile ini = IniFile::FromBytes(bytes);
    const QStringList loaded = ReadAll(ini, keys);
    SaveTexts(ini, keys, loaded);
    const QByteArray saved = ini.ToBytes();
    const QStringList reloaded = ReadAll(IniFile::FromBytes(saved), keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A line break in a loaded text is written back as a space.
        if (IniFile::AsWritten(loaded[qsizetype(i)]) != reloaded[qsizetype(i)])
            FuzzFail(QStringLiteral("%1/%2 reads back after a save").arg(keys[i].section, keys[i].key),
                     loaded[qsizetype(i)], reloaded[qsizetype(i)]);
    }
    // The first save may move "Enregistrement" before the sections it appends again; from
    // the second save on, saving the same texts writes the same bytes.
    IniFile second = IniFile::FromBytes(saved);
    SaveTexts(second, keys, reloaded);
    IniFile third = IniFile::FromBytes(second.ToBytes());
    SaveTexts(third, keys, reloaded);
    const QByteArray secondBytes = second.ToBytes();
    const QByteArray thirdBytes = third.ToBytes();
    if (thirdBytes != secondBytes)
        FuzzFail(QStringLiteral("the file settles after the second save"), QString::fromLatin1(secondBytes.toHex()),
                 QString::fromLatin1(thirdBytes.toHex()));
    return 0;
}
