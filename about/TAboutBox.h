#pragma once
// The about box component: keeps the product name, version line and maker's notice,
// and shows them in a fresh TFAbout dialog each time Execute is called.

#include "ShortString.h"

#include <QObject>
#include <QString>

class MemoryStatusSource;

// A component without a window; each of its three texts holds at most 100 characters.
class TAboutBox : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString ProductName READ ProductName WRITE SetProductName)
    Q_PROPERTY(QString Version READ Version WRITE SetVersion)
    Q_PROPERTY(QString Copyright READ Copyright WRITE SetCopyright)

public:
    static constexpr int kTextCapacity = 100;
    // The maker's notice that a new component carries.
    static const QString kDefaultCopyright;

    explicit TAboutBox(QObject* owner = nullptr);

    QString ProductName() const { return productName_.Text(); }
    void SetProductName(const QString& text) { productName_ = text; }
    QString Version() const { return version_.Text(); }
    void SetVersion(const QString& text) { version_ = text; }
    QString Copyright() const { return copyright_.Text(); }
    void SetCopyright(const QString& text) { copyright_ = text; }

    // Where the dialog reads its memory figures; null (the default) means the running system.
    // The source must outlive every Execute that uses it.
    void SetMemoryStatusSource(const MemoryStatusSource* source) { memorySource_ = source; }

    // Creates the about dialog, fills it, shows it modally and frees it once closed. When the
    // dialog cannot be created, the default beep sounds and nothing is shown.
    virtual void Execute();

private:
    Dravento::ShortString<kTextCapacity> productName_;
    Dravento::ShortString<kTextCapacity> version_;
    Dravento::ShortString<kTextCapacity> copyright_;
    const MemoryStatusSource* memorySource_ = nullptr;
};
