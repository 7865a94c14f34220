#include "OutsideEdit.h"

#include "Errors.h"
#include "ShownPath.h"
#include "SiblingFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>

#include <array>
#include <utility>

namespace {

// Seeds drawn once per run: the fingerprints are only ever compared within the run, and a file
// made to match one would have to guess them.
const std::array<quint64, 2>& FingerprintSeeds()
{
    static const std::array<quint64, 2> seeds{QRandomGenerator::system()->generate64(),
                                              QRandomGenerator::system()->generate64()};
    return seeds;
}

} // namespace

OutsideEdit::OutsideEdit(QString path) : path_(std::move(path)) {}

OutsideEdit::Fingerprint OutsideEdit::Of(const std::optional<QByteArrayView>& bytes)
{
    if (!bytes)
        return {};
    const auto& seeds = FingerprintSeeds();
    const auto size = std::size_t(bytes->size());
    return {true, bytes->size(),
            {quint64(qHashBits(bytes->data(), size, size_t(seeds[0]))),
             quint64(qHashBits(bytes->data(), size, size_t(seeds[1])))}};
}

void OutsideEdit::Remember(const std::optional<QByteArrayView>& bytes)
{
    remembered_ = Of(bytes);
}

QString OutsideEdit::KeptVersionName(const QString& path, const QDateTime& now)
{
    return path + QStringLiteral(".modifié-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

QString OutsideEdit::KeepIfChanged(const std::optional<QByteArray>& current, const QDateTime& now)
{
    const Fingerprint found = current ? Of(QByteArrayView(*current)) : Fingerprint{};
    if (!current || found == remembered_)
        return {};
    // A new name each time: an earlier kept version is never replaced.
    const QString base = KeptVersionName(path_, now);
    QString kept = base;
    for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = base + QLatin1Char('-') + QString::number(n);
    if (WriteSiblingFile(QFile::encodeName(kept), QFile::encodeName(path_), *current) != 0)
        throw WriteError(ShownPath(kept));
    remembered_ = found;
    return QFileInfo(kept).absoluteFilePath();
}
