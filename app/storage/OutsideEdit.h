#pragma once
// What another program wrote into the patient file while this one ran is never saved over
// unseen: the file's bytes are remembered at each load and save the program makes, and a
// save first keeps a version that differs beside the file, under a name that says so.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

class OutsideEdit {
public:
    explicit OutsideEdit(QString path);

    // Remembers the file as it is now; called right before the program reads it, so that a
    // change made in between is taken for an outside one rather than missed.
    void RememberCurrent();
    // Remembers `bytes` as the file's content, after the program wrote them.
    void RememberWritten(const QByteArray& bytes);

    // When the file's bytes are not those remembered (changed, or made since the program
    // found no file), writes them unchanged to a new file beside it, remembers them, and
    // returns that file's path; otherwise returns an empty text. A file that went away has
    // nothing to keep. Throws ReadError or WriteError: the save must then not go on.
    QString KeepOutsideVersion(const QDateTime& now = QDateTime::currentDateTime());

    // The name of the kept version of `path` made at `now`, before any suffix that keeps it
    // from replacing an earlier one: `<file>.modifié-YYYYMMDD-HHMMSS`.
    static QString KeptVersionName(const QString& path, const QDateTime& now);

private:
    // Size and a 128-bit hash of the bytes, or nothing for a missing file. Identical bytes
    // written again (a new modification time only) lose nothing, so the bytes alone decide.
    // The hash is a fast one, with seeds of this run: a 200 MB file takes milliseconds.
    struct Fingerprint {
        bool exists = false;
        qsizetype size = 0;
        std::array<quint64, 2> hash{};
        bool operator==(const Fingerprint&) const = default;
    };
    static Fingerprint Of(const std::optional<QByteArray>& bytes);

    QString path_;
    Fingerprint remembered_;
};
