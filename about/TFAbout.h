#pragma once
// The about dialog: banner, program icon, product name, version and maker's notice,
// then the computer's total physical memory and its free share at the moment it opens.

#include <QDialog>

class QLabel;
class QPushButton;
class MemoryStatusSource;
class TLine;

// Fixed-size modal dialog "A propos de..."; every control's objectName is its name
// (Image1, FImage, Label1, Label2, Label3, Line1, Line2, lblPhysMem, lblPhysRes, Button1).
class TFAbout : public QDialog {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 294;
    static constexpr int kClientHeight = 268;

    // Builds the dialog and runs FormCreate, which asks `memory` for its figures;
    // an exception from there leaves the constructor.
    explicit TFAbout(const MemoryStatusSource& memory, QWidget* parent = nullptr);

    // Label1, Label2 and Label3 := product name, version line, maker's notice.
    void SetProductTexts(const QString& productName, const QString& version, const QString& copyright);

private:
    void BuildControls();
    void CentreOnScreen();
    void FormCreate(const MemoryStatusSource& memory);
    void Button1Click();

    QLabel* Image1 = nullptr;
    QLabel* FImage = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    TLine* Line1 = nullptr;
    TLine* Line2 = nullptr;
    QLabel* lblPhysMem = nullptr;
    QLabel* lblPhysRes = nullptr;
    QPushButton* Button1 = nullptr;
};
