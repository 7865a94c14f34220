#pragma once
// What another program wrote into the patient file while this one ran is never saved over
// unseen: the program remembers the bytes it last read from the file or put into it, and a save
// that finds other bytes first keeps them beside the file, under a name that says so.

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

class OutsideEdit {
public:
    explicit OutsideEdit(QString path);

    // Remembers `bytes` as the file's content (nullopt: no file), after the program read them
    // or put them there.
    void Remember(const std::optional<QByteArrayView>& bytes);

    // When `current`, the file's bytes as the save read them, are not those remembered (changed,
    // or made since the program found no file), writes them unchanged to a new file beside it,
    // remembers them and returns that file's path; otherwise returns an empty text. A file that
    // went away has nothing to keep. The kept file has the patient file's owner and group where
    // the process may give them, and no permission that the patient file lacks. Throws
    // WriteError: the save must then not go on.
    QString KeepIfChanged(const std::optional<QByteArray>& current, const QDateTime& now = QDateTime::currentDateTime());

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
    static Fingerprint Of(const std::optional<QByteArrayView>& bytes);

    QString path_;
    Fingerprint remembered_;
};
