#pragma once
// The running program's window comes to the front when a second start on the same patient
// file is refused: the running program listens on a local socket named after the file, in
// the user's own runtime folder, and the second start connects to it. Only a process of the
// same user is heard.

#include "FileDescriptor.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QSocketNotifier;

// The socket's name for a patient file: the same for every path that leads to the file.
QString InstanceSocketName(const QString& patientFile);

// Asks the program that runs on `patientFile` to bring its window to the front; false when
// none listens.
bool RaiseRunningInstance(const QString& patientFile);

class RunningInstance : public QObject {
public:
    // Listens for second starts; call once this run holds the patient file's lock.
    explicit RunningInstance(const QString& patientFile, QObject* parent = nullptr);
    ~RunningInstance() override;
    RunningInstance(const RunningInstance&) = delete;
    RunningInstance& operator=(const RunningInstance&) = delete;

    // The window brought to the front; an open modal dialog comes first.
    void SetWindow(QWidget* window) { window_ = window; }
    // True while second starts can reach this run.
    bool Listening() const { return listener_.get() >= 0; }

private:
    void Answer();
    void Raise();

    QByteArray path_;
    FileDescriptor listener_;
    QSocketNotifier* notifier_ = nullptr;
    QPointer<QWidget> window_;
};
