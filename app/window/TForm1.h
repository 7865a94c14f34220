#pragma once
// The main window. Its controls are the program's data model: every value the
// program takes, computes or stores is the text of one of its fields. Handlers
// read the fields, call the pure computations and write the fields back; errors
// they raise are shown in the error box where the event entered (Guarded).
//
// It lives in app/window/, above core/ (computations, the history's shape), storage/ (the
// patient file) and widgets/ (the history, the dialog switch, filters, cells). The window holds
// its controls and the handlers; what has rules of its own is an object it uses:
//   WeighInHistory      the history's group box and its 27 cells (widgets/)
//   DialogSwitch        who answers the dialogs, attended or not (widgets/, made by main)
//   StoredFields        the binding of the patient file's stored values to the fields
//   MenuAndToolBar      the commands: main menu and tool bar, one action per command
//   CurveFeed           the healthy range and the history's weights handed to the chart
//   BmiBandColour       the BMI field's colours for its band
//   WholeHistoryWindow  « Tout l'historique »: the journal's table, curve and summary
// TForm1's own files:
//   TForm1.cpp          creation steps (FormCreate), first activation (FormActivate), the
//                       name prompt, FormResize, closing (FormCloseQuery, FormDestroy), the
//                       session manager's save and the focus rules (PageControl1Change,
//                       RadioButton1Click, DateEdit1Exit)
//   TForm1_Layout.cpp   the controls of both tabs from tables: places, labels, typing limits,
//                       tab order, the sex buttons' single tab stop; FixSize
//   TForm1_Commands.cpp the handlers of the menu's and the tool bar's commands
//   TForm1_KeyFilters.cpp the number fields' four key handlers and their Enter chaining;
//                       NumberFieldFilter.h brings them the typed and pasted characters
//   TForm1_Settings.cpp the patient file loaded into and saved from the fields (SauveOptions,
//                       ChargeOptions) through the session that owns the file
//                       (PatientFileSession.h, made by main), whose messages it shows
//   TForm1_Journal.cpp  the journal line of a weigh-in (JournalEntryOfWeighIn)
//   TForm1_WholeHistory.cpp the window « Tout l'historique » over the journal, one at a time

#include "DialogSwitch.h"
#include "ErrorReporting.h"
#include "OnDemandPrinter.h"
#include "StoredFields.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <memory>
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
class TAboutBox;
namespace Dravento {
class TDraventoGraph;
}
class WholeHistoryWindow;
class WeighInEvaluation;
class WeighInHistory;
class PatientFileSession;
struct JournalEntry;
struct SessionMessage;

class TForm1 : public QMainWindow {
    Q_OBJECT
    // Binds the stored values to the fields below.
    friend class StoredFields;

public:
    // What the window needs from outside; the program passes the real ones,
    // tests their own patient file session and scripted dialogs.
    struct Environment {
        // The patient file's session, made by main (by a test); it outlives the window.
        PatientFileSession* session = nullptr;
        // Made by main (by a test around its scripted dialogs); it outlives the window.
        DialogSwitch* dialogs = nullptr;
        QString helpFilePath; // the French help file, beside the program
    };

    explicit TForm1(const Environment& environment, QWidget* parent = nullptr);
    ~TForm1() override;

    // The patient settings file: writes the file from the fields / the fields from the file.
    // Once the file was found unreadable (ReadError) by a load, both leave it alone for the rest
    // of the run, so that nothing is saved over it; found so by a save, it is a failed save
    // (WriteError) and later ones try again.
    void SauveOptions();
    void ChargeOptions();

    const QString& SettingsPath() const;

    // Saves the settings file now, messages on standard error; the window stays (the session
    // manager asks this before the session ends). Once the dialog switch is unattended (a
    // signal, the end of the desktop session), a close is never refused, a failed save included.
    void SaveUnattended();

    // The weight computations' commands. They raise the program's errors: callers run them
    // through Guarded (or ReportErrors) so that the error box shows the message.
    // Initial status from the patient fields; overwrites history row 9 and saves.
    void tlbtnDonneesClick();
    // Weigh-in evaluation (difference, percentage, advice), then the history shift.
    void tlbtnPeseeClick();
    // Appends the current weigh-in fields to the history and redraws the curve.
    void tlbtnCourbeClick();
    // Hands the healthy range and the history weights to the graph and draws the curve.
    void DessinerGraphique();
    // Puts the one-line report of the current figures on the clipboard.
    void tlbtnCopierDonneesClick();

    // The shell's commands (menu and tool bar).
    // New monitoring: every field back to its initial text, the curve redrawn, nothing saved.
    void tlbtnNouveauClick();
    // New user: asks the name, saves, tells to restart and closes the window.
    void tlbtnUtilisateurClick();
    void tlbtnQuitterClick();
    // Opens the help window on the help file.
    void tlbtnAideClick();
    void Aproposde1Click();
    // Shows the print dialog and prints the curve on one page when it is confirmed.
    void tlbtnImprimerCourbeClick();
    // Puts the curve, as last drawn, on the clipboard as a picture.
    void tlbtnCopierCourbeClick();
    // Opens the window « Tout l'historique », or brings the open one to the front.
    void Toutlhistorique1Click();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs a handler; an error it raises is shown in the error box and the program goes on.
    template <class Handler>
    void Guarded(Handler&& handler)
    {
        ReportErrors(dialogs_, std::forward<Handler>(handler));
    }

    void BuildLayout();
    // Lifts QLineEdit's length limit from every stored field.
    void LetStoredFieldsHoldWholeTexts();
    // The save of SauveOptions; with a weigh-in, the journal's line is made ready and recorded
    // in the file with the history (PatientFileSession::Save).
    void SaveSettings(const JournalEntry* weighIn);
    // Shows a message of the patient file's session.
    void ShowSessionMessage(const SessionMessage& message);
    // The history shift of tlbtnCourbeClick; with an evaluated weigh-in, its line goes to the
    // journal too.
    void ShiftHistory(const WeighInEvaluation* evaluated);
    void FixSize();
    void resizeEvent(QResizeEvent* event) override;
    void FormResize();
    void FormCreate();
    void FormDestroy();
    void FormActivate();
    bool FormCloseQuery();
    void PageControl1Change();
    void RadioButton1Click();
    void DateEdit1Exit();
    // Brings a tab to the front without the reaction to a user's tab change.
    void ShowTabQuietly(QWidget* tab);
    // The control that takes the focus on the first tab: edAge while the age is empty, else edPS.
    QWidget* FirstTabFocus() const;
    // The patient's name: the name field's, or the caption's where a reset emptied the field.
    QString PatientName() const;
    // Reads the journal again into the open window « Tout l'historique », if any.
    void RefreshWholeHistory();
    // The journal line of the weigh-in just evaluated: the newest row's date and weight as the
    // history will hold them, the patient's name (the caption's where a reset emptied the name
    // field), the difference and the percentage to two decimals.
    JournalEntry JournalEntryOfWeighIn(const WeighInEvaluation& weighIn) const;
    // Asks for the user's name (an empty text when cancelled) into edNom.
    void AskUserName();

    // Key handlers of the number fields: `key` is the typed character, replaced by
    // kRefusedKey when refused. The Enter reactions raise the commands' errors.
    void edAgeKeyPress(QChar& key);
    void edTailleKeyPress(QChar& key);
    void edPInitialKeyPress(QChar& key);
    void edPSKeyPress(QChar& key);
    // Puts the four handlers behind the number fields (NumberFieldFilter).
    void InstallKeyFilters();

    // What the window was given, and who answers its dialogs.
    Environment environment_;
    DialogSwitch& dialogs_;
    bool activated_ = false;
    // The name the caption shows, as set by the creation steps.
    QString captionName_;
    // The patient file and its journal, for the whole run (made by main, or by a test).
    PatientFileSession& session_;
    // A save at close failed: the next close that fails asks whether to quit without saving.
    bool closeSaveFailed_ = false;
    // The fields that hold the settings file's stored texts.
    StoredFields storedFields_{*this};

    // The controls, by tab and group box.
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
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

    // The weigh-in history (GroupBox4), second tab.
    WeighInHistory* history_ = nullptr;

    QLineEdit* edNom = nullptr;     // hidden: the user's name
    QPlainTextEdit* Memo1 = nullptr; // hidden: carries the data report to the clipboard

    Dravento::TDraventoGraph* DraventoGraph1 = nullptr; // the weight curve, second tab
    TAboutBox* AboutBox1 = nullptr;
    // The current printer: made at the first print and kept for the run, so that each
    // print dialog opens on the printer and options confirmed last.
    PrinterHandle printer_;
    // The window « Tout l'historique » while it is open.
    QPointer<WholeHistoryWindow> wholeHistory_;
};
