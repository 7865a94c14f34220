#include "OutsideEdit.h"

#include "RegularFileIo.h"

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

OutsideEdit::Fingerprint OutsideEdit::Of(const std::optional<QByteArray>& bytes)
{
    if (!bytes)
        return {};
    const auto& seeds = FingerprintSeeds();
    const auto size = std::size_t(bytes->size());
    return {true, bytes->size(),
            {quint64(qHashBits(bytes->constData(), size, size_t(seeds[0]))),
             quint64(qHashBits(bytes->constData(), size, size_t(seeds[1])))}};
}

void OutsideEdit::RememberCurrent()
{
    remembered_ = Of(ReadRegularFile(path_));
}

void OutsideEdit::RememberWritten(const QByteArray& bytes)
{
    remembered_ = Of(bytes);
}

QString OutsideEdit::KeptVersionName(const QString& path, const QDateTime& now)
{
    return path + QStringLiteral(".modifié-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

QString OutsideEdit::KeepOutsideVersion(const QDateTime& now)
{
    const std::optional<QByteArray> bytes = ReadRegularFile(path_);
    const Fingerprint current = Of(bytes);
    if (!bytes || current == remembered_)
        return {};
    // A new name each time: an earlier kept version is never replaced.
    const QString base = KeptVersionName(path_, now);
    QString kept = base;
    for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = base + QLatin1Char('-') + QString::number(n);
    ReplaceRegularFile(kept, [&bytes](const ByteSink& sink) { sink(*bytes); });
    remembered_ = current;
    return QFileInfo(kept).absoluteFilePath();
}
