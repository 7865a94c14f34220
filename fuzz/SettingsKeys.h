#pragma once
// The sections and keys of the patient settings file, in the order the program saves them,
// for the fuzz targets that work on the file without a window.

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// One stored text: its section and key.
struct StoredKey {
    QString section;
    QString key;
};

// The keys of "Patient" (after "Sexe"), of each "Pesée<N>" and of "Enregistrement".
inline std::vector<StoredKey> PatientKeys()
{
    std::vector<StoredKey> keys;
    for (const char* key : {"Sexe", "Age", "Taille", "PIni", "MBasal", "IMC", "PMin", "PMax", "Med", "Obj"})
        keys.push_back({QStringLiteral("Patient"), QString::fromLatin1(key)});
    return keys;
}

inline QString WeighInSection(int row)
{
    return QStringLiteral("Pesée") + QString::number(row);
}

inline QStringList WeighInKeys()
{
    return {QStringLiteral("Date"), QStringLiteral("Pesée"), QStringLiteral("Résultat")};
}

// Every stored key, in the order of the save.
inline std::vector<StoredKey> AllStoredKeys()
{
    std::vector<StoredKey> keys = PatientKeys();
    for (int row = 1; row <= 9; ++row) {
        for (const QString& key : WeighInKeys())
            keys.push_back({WeighInSection(row), key});
    }
    keys.push_back({QStringLiteral("Enregistrement"), QStringLiteral("Nom")});
    return keys;
}
