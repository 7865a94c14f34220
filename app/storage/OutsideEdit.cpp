#include "OutsideEdit.h"

#include "RegularFileIo.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <utility>

OutsideEdit::OutsideEdit(QString path) : path_(std::move(path)) {}

OutsideEdit::Fingerprint OutsideEdit::Of(const std::optional<QByteArray>& bytes)
{
    if (!bytes)
        return {};
    return {true, bytes->size(), QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256)};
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
