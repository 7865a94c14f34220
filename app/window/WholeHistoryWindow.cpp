/*
 * Builds the window over the journal: a read-only table over HistoryTableModel, with a
 * HistoryCurve and a summary label beside it, and a problems label above them that shows only when
 * the reading reports something. Reload is the only step that reads. It reads the journal for one
 * name, fills the model, then gives the model's rows and trend to the curve and the summary, so
 * all three always agree. ShowNewestRow runs after each reload and again on show. HealthyRangeOf
 * turns the status fields' texts into the optional range that Reload takes.
 */
#include "WholeHistoryWindow.h"

#include "Errors.h"
#include "HistoryCurve.h"
#include "HistoryTableModel.h"
#include "JournalReader.h"
#include "NumberText.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Space in pixels on each side of a column's widest text, and of the row-number header.
constexpr int kColumnPadding = 8;

} // namespace

WholeHistoryWindow::WholeHistoryWindow(const QString& journalPath, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), journalPath_(journalPath), model_(new HistoryTableModel(this)),
      table_(new QTableView(this)), curve_(new HistoryCurve(dialogs, this)), problems_(new QLabel(this)),
      summary_(new QLabel(this))
{
    setObjectName(QStringLiteral("WholeHistory"));
    setWindowTitle(QStringLiteral("Tout l'historique"));

    table_->setObjectName(QStringLiteral("HistoryTable"));
    table_->setAccessibleName(QStringLiteral("Pesées"));
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are the cell font's height plus 6 pixels.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    // Columns as wide as their titles and their widest numbers, measured once: measuring every
    // cell would cost a pass over a history of any length.
    QHeaderView* header = table_->horizontalHeader();
    const QFontMetrics headerMetrics(header->font());
    const QFontMetrics cellMetrics(table_->font());
    int width = 0;
    for (int column = 0; column < HistoryTableModel::ColumnCount; ++column) {
        const QString title = model_->headerData(column, Qt::Horizontal).toString();
        // The date column is measured on "00/00/0000" and the others on "-000,00". Each section
        // takes the larger of title and sample, plus 2 × 8 pixels: a 60-pixel title against a
        // 40-pixel sample gives 76.
        const int cell = cellMetrics.horizontalAdvance(column == 0 ? QStringLiteral("00/00/0000") : QStringLiteral("-000,00"));
        header->resizeSection(column, std::max(headerMetrics.horizontalAdvance(title) + 2 * kColumnPadding,
                                               cell + 2 * kColumnPadding));
        width += header->sectionSize(column);
    }
    // From here the user may drag the columns; Reload never measures them again.
    header->setSectionResizeMode(QHeaderView::Interactive);
    const int rowNumbers = cellMetrics.horizontalAdvance(QStringLiteral("000000")) + 2 * kColumnPadding;
    table_->verticalHeader()->setMinimumWidth(rowNumbers);
    // Minimum width: the columns, the six-digit row numbers, a vertical scroll bar, both frames
    // and 4 pixels more, so the columns need no horizontal scrolling.
    table_->setMinimumWidth(width + rowNumbers + table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                            + 2 * table_->frameWidth() + 4);

    problems_->setObjectName(QStringLiteral("JournalProblems"));
    problems_->setWordWrap(true);
    problems_->setTextFormat(Qt::PlainText);
    problems_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    problems_->hide();
    summary_->setObjectName(QStringLiteral("HistorySummary"));
    summary_->setWordWrap(true);
    summary_->setTextFormat(Qt::PlainText);
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Reachable by Tab, so its text can be selected from the keyboard.
    summary_->setFocusPolicy(Qt::TabFocus);

    auto* right = new QVBoxLayout;
    right->addWidget(curve_);
    right->addWidget(summary_, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(table_, 1);
    body->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(problems_);
    layout->addLayout(body, 1);

    // TForm1 sets WA_DeleteOnClose, so these shortcuts delete the window; its next opening builds
    // a new one.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
}

WholeHistoryWindow::~WholeHistoryWindow() = default;

void WholeHistoryWindow::Reload(const QString& name, const std::optional<HealthyRange>& range)
{
    setWindowTitle(QStringLiteral("Tout l'historique - ") + name);
    // Only the journal lines of this name become rows. The general problem and the unreadable
    // lines go one per line, and the label hides when there is neither.
    JournalReading reading = ReadJournal(journalPath_, name);
    QStringList problems;
    if (!reading.problem.isEmpty())
        problems << reading.problem;
    if (!reading.unreadableLines.empty())
        problems << UnreadableLinesText(reading.unreadableLines);
    problems_->setText(problems.join(QLatin1Char('\n')));
    problems_->setVisible(!problems.isEmpty());

    // The rows move into the model; curve and summary read them back from there.
    model_->SetRows(std::move(reading.rows));
    curve_->SetHistory(name, model_->Rows(), model_->Trend(), range);
    summary_->setText(HistorySummary(name, model_->Rows(), model_->Trend(), range));
    ShowNewestRow();
}

void WholeHistoryWindow::ShowNewestRow()
{
    const int rows = model_->rowCount();
    // With an empty journal there is no row to make current.
    if (rows == 0)
        return;
    const QModelIndex newest = model_->index(rows - 1, 0);
    table_->setCurrentIndex(newest);
    // The newest weigh-in is the last row, so it is scrolled to the bottom edge.
    table_->scrollTo(newest, QAbstractItemView::PositionAtBottom);
}

void WholeHistoryWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Before the first show the table has no height to scroll in.
    ShowNewestRow();
}

std::optional<HealthyRange> HealthyRangeOf(const QString& minimumText, const QString& maximumText)
{
    try {
        const long double minimum = TextToNumber(minimumText);
        const long double maximum = TextToNumber(maximumText);
        // A failed conversion of either text also gives no range. The texts are kept beside the
        // numbers as typed.
        if (minimum == 0 && maximum == 0)
            return std::nullopt;
        return HealthyRange{minimum, maximum, minimumText, maximumText};
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}
