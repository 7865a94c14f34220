#pragma once
// One running program per patient file: a lock file beside it, `<file>.lock`, holding the
// owner's process id for as long as the owner runs. A lock whose owner no longer exists
// (killed, crashed, the machine stopped) is taken over.

#include <QLockFile>
#include <QString>

class PatientFileLock {
public:
    enum class Outcome {
        Held,          // this run holds the lock until it ends
        HeldElsewhere, // another running program holds it: this run must not write the file
        Unavailable,   // no lock can be made there (a read-only folder): the run goes on without it
    };

    explicit PatientFileLock(const QString& patientFile);
    PatientFileLock(const PatientFileLock&) = delete;
    PatientFileLock& operator=(const PatientFileLock&) = delete;

    Outcome Take();
    const QString& LockFilePath() const { return path_; }

private:
    // A lock file without a readable owner, old enough that no owner is still writing it.
    bool IsBroken() const;

    QString path_;
    QLockFile lock_;
};
