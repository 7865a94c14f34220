#pragma once
// One running program per patient file: `<file>.lock` beside it, locked by the system for as
// long as its holder runs. The system lets go of the lock however the holder ends (closed,
// killed, crashed), so a lock is never left stale; a lock file left behind by a run that was
// killed is simply taken by the next run.
//
// Taking the lock writes nothing that must reach the disk: it costs no wait at start-up.

#include "FileDescriptor.h"

#include <QString>

class PatientFileLock {
public:
    enum class Outcome {
        Held,          // this run holds the lock until it ends
        HeldElsewhere, // another running program holds it: this run must not write the file
        Unavailable,   // no lock can be made there (a read-only folder): the run goes on without it
    };

    explicit PatientFileLock(const QString& patientFile);
    ~PatientFileLock();
    PatientFileLock(const PatientFileLock&) = delete;
    PatientFileLock& operator=(const PatientFileLock&) = delete;

    Outcome Take();
    const QString& LockFilePath() const { return path_; }

private:
    QString path_;
    FileDescriptor held_; // the locked file while held
};
