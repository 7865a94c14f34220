#pragma once
// The main window. Its controls are the program's data model: every value the
// program takes, computes or stores is the text of one of its fields. Handlers
// read the fields, call the pure computations and write the fields back; errors
// they raise are shown in the error box where the event entered (Guarded).
//
// The window's code is split by responsibility:
//   TForm1.cpp           creation steps, first activation, focus rules, closing
//   TForm1_Layout.cpp    the controls, their places and settings
//   TForm1_Settings.cpp  the patient settings file (SauveOptions, ChargeOptions)

#include "Dialogs.h"
#include "ErrorReporting.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <utility>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QWidget;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // What the window needs from outside; the program passes the real ones,
    // tests their own settings path and scripted dialogs.
    struct Environment {
        QString settingsPath;
        Dialogs* dialogs = nullptr;
    };

    explicit TForm1(const Environment& environment, QWidget* parent = nullptr);
    ~TForm1() override;

    // The patient settings file: writes the file from the fields / the fields from the file.
    void SauveOptions();
    void ChargeOptions();

    const QString& SettingsPath() const { return environment_.settingsPath; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs a handler; an error it raises is shown in the error box and the program goes on.
    template <class Handler>
    void Guarded(Handler&& handler)
    {
        ReportErrors(*environment_.dialogs, std::forward<Handler>(handler));
    }

    void BuildLayout();
    // The keys of the section "Patient" after "Sexe", in the order of the file, with their fields.
    std::array<std::pair<QString, QLineEdit*>, 9> StoredPatientFields() const;
    void FixSize();
    void FormCreate();
    void FormActivate();
    bool FormCloseQuery();
    void PageControl1Change();
    void RadioButton1Click();
    void DateEdit1Exit();
    // Brings a tab to the front without the reaction to a user's tab change.
    void ShowTabQuietly(QWidget* tab);
    // The control that takes the focus on the first tab: edAge while the age is empty, else edPS.
    QWidget* FirstTabFocus() const;
    // Asks for the user's name (an empty text when cancelled) into edNom.
    void AskUserName();

    Environment environment_;
    bool activated_ = false;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QWidget* ToolBarBand = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    QRadioButton* RadioButton1 = nullptr; // "Femme"
    QRadioButton* RadioButton2 = nullptr; // "Homme"
    QLineEdit* edAge = nullptr;
    QLineEdit* edTaille = nullptr;
    QLineEdit* edPInitial = nullptr;

    QLineEdit* edMB = nullptr;
    QLineEdit* edIMC = nullptr;
    QLineEdit* edPMin = nullptr;
    QLineEdit* edPMax = nullptr;
    QLineEdit* edMediane = nullptr;
    QLineEdit* edObjectif = nullptr;

    QDateEdit* DateEdit1 = nullptr;
    QLineEdit* edPS = nullptr;
    QLineEdit* edPP = nullptr;
    QLineEdit* edPC = nullptr;
    QLineEdit* edConseil = nullptr;

    // The weigh-in history, row 1 (oldest) at index 0 to row 9 (newest) at index 8.
    std::array<QLineEdit*, 9> aledDate{};
    std::array<QLineEdit*, 9> aledPesee{};
    std::array<QLineEdit*, 9> aledRR{};

    QLineEdit* edNom = nullptr;     // hidden: the user's name
    QPlainTextEdit* Memo1 = nullptr; // hidden: carries the data report to the clipboard
};
