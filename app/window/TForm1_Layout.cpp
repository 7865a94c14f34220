// The main window's controls: places, sizes, labels and settings, built from tables.

#include "CalendarKeys.h"
#include "DateField.h"
#include "DraventoGraph.h"
#include "HistoryShape.h"
#include "PlainTextMemo.h"
#include "SelectOnFocus.h"
#include "TForm1.h"
#include "TextFromStart.h"
#include "TypedTextValidator.h"
#include "WeighInHistory.h"

#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace {

// Client area below the menu bar: tool bar strip, page control, margin above the status bar.
constexpr int kClientWidth = 569;
constexpr int kClientHeight = 378;
constexpr int kStatusBarHeight = 19;

enum class Kind { Editable, ReadOnlyTabStop, ReadOnlyNoTabStop };

// One edit field of the first tab with its label.
struct FieldSpec {
    QLineEdit** target;
    const char* name;
    QRect geometry;
    QString label;
    QPoint labelAt;
    int maxLength; // characters the user may type; 0: no limit
    Kind kind;
    QString initial;
};

QLabel* AddLabel(QWidget* parent, const QString& text, QPoint at, QWidget* buddy = nullptr)
{
    auto* label = new QLabel(text, parent);
    label->move(at);
    label->adjustSize();
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QGroupBox* AddGroupBox(QWidget* parent, const char* name, const QString& title, const QRect& geometry)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    return box;
}

QLineEdit* AddField(QWidget* parent, const FieldSpec& field)
{
    // Given its text once it has the window's font: a line edit made with its text lays the
    // text out first in the application's font, which would load that font for nothing.
    auto* edit = new QLineEdit(parent);
    edit->setText(field.initial);
    edit->setObjectName(QLatin1String(field.name));
    edit->setGeometry(field.geometry);
    if (field.kind == Kind::Editable) {
        edit->setValidator(new TypedTextValidator(edit, field.maxLength));
        SelectOnFocus::Install(edit);
    } else {
        edit->setReadOnly(true); // the program's texts may exceed the typing limit, so none is set
    }
    TextFromStart::Install(edit);

    if (field.kind == Kind::ReadOnlyNoTabStop)
        edit->setFocusPolicy(Qt::ClickFocus);
    QLabel* label = AddLabel(parent, field.label, field.labelAt, edit);
    // Our font runs a little wider than the original's: a label before its field that
    // would touch it moves left instead, so it stays readable.
    const int gap = field.geometry.left() - 3 - label->geometry().right();
    if (field.labelAt.x() < field.geometry.left() && gap < 0)
        label->move(std::max(4, label->x() + gap), label->y());
    return edit;
}

// Of a group of radio buttons only the checked one is a tab stop, however the check
// changes (a click, the arrow keys, the settings load, the program).
void TabStopOnCheckedOnly(const std::vector<QRadioButton*>& group)
{
    const auto update = [group] {
        for (QRadioButton* button : group)
            button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (QRadioButton* button : group)
        QObject::connect(button, &QRadioButton::toggled, button, update);
    update();
}

} // namespace

void TForm1::BuildLayout()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    setFont(font);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    ToolBarBand = new QWidget(client);
    ToolBarBand->setObjectName(QStringLiteral("ToolBarBand"));
    ToolBarBand->setGeometry(0, 0, kClientWidth, 26);

    PageControl1 = new QTabWidget(client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(8, 40, 553, 329);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Suivi du poids"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Courbe du poids"));

    // First tab: the patient.
    GroupBox1 = AddGroupBox(TabSheet1, "GroupBox1", QStringLiteral("Données patient : "), {8, 16, 529, 65});
    RadioButton2 = new QRadioButton(QStringLiteral("Homme"), GroupBox1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(16, 26, 65, 17);
    RadioButton2->setChecked(true);
    RadioButton1 = new QRadioButton(QStringLiteral("Femme"), GroupBox1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(88, 26, 65, 17);
    TabStopOnCheckedOnly({RadioButton1, RadioButton2});

    const FieldSpec patient[] = {
        {&edAge, "edAge", {246, 24, 33, 21}, QStringLiteral("Age (années) :"), {168, 28}, 3, Kind::Editable, {}},
        {&edTaille, "edTaille", {344, 24, 33, 21}, QStringLiteral("Taille (m) :"), {288, 28}, 4, Kind::Editable,
         kInitialNumberText},
        {&edPInitial, "edPInitial", {480, 24, 33, 21}, QStringLiteral("Poids initial (Kg) :"), {392, 28}, 5,
         Kind::Editable, kInitialNumberText},
    };
    for (const FieldSpec& field : patient)
        *field.target = AddField(GroupBox1, field);

    // First tab: the initial status, written by the computation only.
    GroupBox2 = AddGroupBox(TabSheet1, "GroupBox2", QStringLiteral("Statut initial : "), {8, 88, 529, 97});
    const QString zero = kInitialNumberText;
    const FieldSpec status[] = {
        {&edMB, "edMB", {176, 24, 41, 21}, QStringLiteral("Métabolisme de base (calories) :"), {19, 28}, 4,
         Kind::ReadOnlyNoTabStop, zero},
        {&edIMC, "edIMC", {176, 56, 41, 21}, QStringLiteral("Index Masse Corporelle (Kg/m²) :"), {16, 60}, 5,
         Kind::ReadOnlyNoTabStop, zero},
        {&edPMin, "edPMin", {344, 24, 33, 21}, QStringLiteral("Poids Minimal (Kg) :"), {243, 28}, 3,
         Kind::ReadOnlyNoTabStop, zero},
        {&edPMax, "edPMax", {344, 56, 33, 21}, QStringLiteral("Poids Maximal (Kg) :"), {240, 60}, 3,
         Kind::ReadOnlyNoTabStop, zero},
        {&edMediane, "edMediane", {480, 24, 33, 21}, QStringLiteral("Médiane (Kg) :"), {399, 28}, 3,
         Kind::ReadOnlyNoTabStop, zero},
        {&edObjectif, "edObjectif", {480, 56, 33, 21}, QStringLiteral("Objectif (Kg) :"), {404, 60}, 3,
         Kind::ReadOnlyNoTabStop, zero},
    };
    for (const FieldSpec& field : status)
        *field.target = AddField(GroupBox2, field);

    // First tab: the weekly weigh-in.
    GroupBox3 = AddGroupBox(TabSheet1, "GroupBox3", QStringLiteral("Pesée hebdomadaire : "), {8, 192, 529, 97});
    DateEdit1 = new DateField(GroupBox3);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setGeometry(64, 24, 89, 21);
    DateEdit1->setCalendarPopup(true);
    CalendarKeys::Install(DateEdit1);
    AddLabel(GroupBox3, QStringLiteral("Date :"), {27, 28}, DateEdit1);

    const FieldSpec weighIn[] = {
        {&edPS, "edPS", {288, 24, 33, 21}, QStringLiteral("Poids de la semaine (Kg) :"), {160, 28}, 0,
         Kind::Editable, zero},
        {&edPP, "edPP", {388, 24, 29, 21}, QStringLiteral("Résultat :"), {336, 28}, 0, Kind::ReadOnlyTabStop, zero},
        {&edPC, "edPC", {456, 24, 41, 21}, QStringLiteral("%"), {504, 28}, 0, Kind::ReadOnlyTabStop, zero},
        {&edConseil, "edConseil", {64, 56, 433, 21}, QStringLiteral("Conseil :"), {16, 60}, 0,
         Kind::ReadOnlyNoTabStop, {}},
    };
    for (const FieldSpec& field : weighIn)
        *field.target = AddField(GroupBox3, field);
    AddLabel(GroupBox3, QStringLiteral("Kg   ="), {422, 28});

    // Second tab: the weigh-in history and the curve.
    history_ = new WeighInHistory(TabSheet2);
    history_->setObjectName(QStringLiteral("GroupBox4"));
    history_->setGeometry(8, 16, 177, 273);
    GroupBox5 = AddGroupBox(TabSheet2, "GroupBox5", QStringLiteral("Courbe du poids : "), {192, 16, 345, 273});
    DraventoGraph1 = new Dravento::TDraventoGraph(GroupBox5);
    DraventoGraph1->setObjectName(QStringLiteral("DraventoGraph1"));
    DraventoGraph1->setGeometry(8, 24, 329, 241);
    DraventoGraph1->SetStretch(true);
    DraventoGraph1->SetTransparent(true);
    DraventoGraph1->SetDefaultYLegends(10);
    DraventoGraph1->SetAxisLineWidth(2);
    DraventoGraph1->SetHeaderFontSize(10);
    DraventoGraph1->SetAxisFontSize(6);
    DraventoGraph1->SetDialogs(&dialogs_);
    // Named as its tab; the chart describes the curve itself after each drawing.
    DraventoGraph1->setAccessibleName(QStringLiteral("Courbe du poids"));

    // Never shown: the user's name and the report's way to the clipboard.
    edNom = new QLineEdit(client);
    edNom->setObjectName(QStringLiteral("edNom"));
    edNom->hide();
    Memo1 = new PlainTextMemo(client);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->hide();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(kStatusBarHeight);
    auto* notice = new QLabel(QStringLiteral("Kelmora 1.0 : suivez votre poids semaine après semaine."));
    notice->setObjectName(QStringLiteral("StatusNotice"));
    StatusBar1->addWidget(notice, 1);
    setStatusBar(StatusBar1);

    // The Tab key visits the first tab in this order; the checked sex button is the only one visited.
    QWidget* const tabOrder[] = {RadioButton1, RadioButton2, edAge, edTaille, edPInitial,
                                 edPS, edPP, DateEdit1, edPC};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void TForm1::FixSize()
{
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    setFixedSize(kClientWidth, menuHeight + kClientHeight + kStatusBarHeight);
}
