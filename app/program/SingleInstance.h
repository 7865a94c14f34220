#pragma once
// The running program's window comes to the front when a second start on the same patient
// file is refused: the running program listens on a local socket named after the file, and
// the second start connects to it.

#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QWidget;

// The socket's name for a patient file: the same for every path that leads to the file.
QString InstanceSocketName(const QString& patientFile);

// Asks the program that runs on `patientFile` to bring its window to the front; false when
// none answered within a short time.
bool RaiseRunningInstance(const QString& patientFile);

class RunningInstance : public QObject {
public:
    // Listens for second starts; call once this run holds the patient file's lock.
    explicit RunningInstance(const QString& patientFile, QObject* parent = nullptr);

    // The window brought to the front; an open modal dialog comes first.
    void SetWindow(QWidget* window) { window_ = window; }

private:
    void Raise();

    QLocalServer* server_ = nullptr;
    QPointer<QWidget> window_;
};
