/*
 * Shows the whole history as a paged line chart, with page buttons and output buttons under it.
 * SetHistory stores the name, rows, trend and optional healthy range, and goes back to page 0.
 * ShowPage clamps the page number and redraws. Draw rebuilds the chart from those members each
 * time: it feeds only the current page's points, then sets which page buttons are enabled and the
 * span label. Copy, Print and Save use the chart's own clipboard, printer and file functions; Save
 * gets its path from a chooser that can be replaced.
 */
#include "HistoryCurve.h"

#include "Dialogs.h"
#include "DraventoGraph.h"
#include "ErrorReporting.h"
#include "Errors.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The chart's series numbers, counted from 1.
enum Series { WeightSeries = 1, TrendSeries, MinimumSeries, MaximumSeries };

constexpr QSize kChartSize(600, 380);
constexpr int kLegendWidth = 110;
// The chart writes its point labels only when it has fewer than 50 points, else every tenth.
constexpr int kAllLabelsBelow = 50;
// The dates under the points: short enough for the chart to write them as they are.
const QString kLabelFormat = QStringLiteral("dd/MM/yy");

// The default path chooser; its filters offer the three formats the chart's save is asked for.
QString AskSavePath(QWidget* parent)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Enregistrer la courbe"), QString(),
                                        QStringLiteral("Image PNG (*.png);;Dessin SVG (*.svg);;Document PDF (*.pdf)"));
}

} // namespace

HistoryCurve::HistoryCurve(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), chart_(new Dravento::TDraventoGraph(this)),
      older_(new QPushButton(QStringLiteral("< Pesées plus &anciennes"), this)),
      newer_(new QPushButton(QStringLiteral("Pesées plus &récentes >"), this)), span_(new QLabel(this)),
      chooseSavePath_(AskSavePath)
{
    chart_->setObjectName(QStringLiteral("HistoryGraph"));
    chart_->setAccessibleName(QStringLiteral("Courbe de tout l'historique"));
    chart_->setFixedSize(kChartSize);
    chart_->SetDefaultYLegends(10);
    chart_->SetAxisLineWidth(2);
    chart_->SetHeaderFontSize(10);
    chart_->SetAxisFontSize(6);
    chart_->SetShowLegend(true);
    // A narrow legend leaves the plot the room for four pixels a point.
    chart_->SetLegendWidth(kLegendWidth);
    chart_->SetDialogs(&dialogs_);
    // Draw reads the plot's left edge and width from the chart's data, so the fixed size and
    // legend width are set before the first Draw.
    chart_->ResizeGraph();
    older_->setObjectName(QStringLiteral("OlderWeighIns"));
    newer_->setObjectName(QStringLiteral("NewerWeighIns"));
    span_->setObjectName(QStringLiteral("CurveSpan"));
    auto* copy = new QPushButton(QStringLiteral("&Copier"), this);
    auto* print = new QPushButton(QStringLiteral("&Imprimer..."), this);
    auto* save = new QPushButton(QStringLiteral("&Enregistrer..."), this);
    copy->setObjectName(QStringLiteral("CopyCurve"));
    print->setObjectName(QStringLiteral("PrintCurve"));
    save->setObjectName(QStringLiteral("SaveCurve"));
    copy->setToolTip(QStringLiteral("Copier la courbe vers le presse-papier."));
    print->setToolTip(QStringLiteral("Imprimer la courbe."));
    save->setToolTip(QStringLiteral("Enregistrer la courbe en image PNG, dessin SVG ou document PDF."));

    auto* pages = new QHBoxLayout;
    pages->addWidget(older_);
    pages->addWidget(span_, 1, Qt::AlignCenter);
    pages->addWidget(newer_);
    auto* outputs = new QHBoxLayout;
    outputs->addStretch(1);
    outputs->addWidget(copy);
    outputs->addWidget(print);
    outputs->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chart_);
    layout->addLayout(pages);
    layout->addLayout(outputs);

    // Older means a higher page number, page 0 being the newest; ShowPage clamps a page past the
    // last one.
    connect(older_, &QPushButton::clicked, this, [this] { ShowPage(page_ + 1); });
    // Newer stops at page 0, so the unsigned page number never goes below zero.
    connect(newer_, &QPushButton::clicked, this, [this] { ShowPage(page_ > 0 ? page_ - 1 : 0); });
    connect(copy, &QPushButton::clicked, this, &HistoryCurve::Copy);
    // Print throws PrinterError when the chart fails to print, so its click runs through
    // ReportErrors with the dialogs. Save reports its own failure.
    connect(print, &QPushButton::clicked, this, [this] { ReportErrors(dialogs_, [this] { Print(); }); });
    connect(save, &QPushButton::clicked, this, &HistoryCurve::Save);
    // Drawn once with no rows, so the chart, the disabled buttons and the empty span label start
    // in agreement.
    Draw();
}

HistoryCurve::~HistoryCurve() = default;

void HistoryCurve::SetHistory(const QString& name, const std::vector<HistoryRow>& rows,
                              const std::vector<long double>& trend, const std::optional<HealthyRange>& range)
{
    name_ = name;
    rows_ = rows;
    trend_ = trend;
    range_ = range;
    // A new history always opens on its newest page.
    page_ = 0;
    Draw();
}

void HistoryCurve::ShowPage(std::size_t page)
{
    // Clamps to the last page, or to page 0 when there are no rows. For example, with PageCount 3,
    // a request for page 7 shows page 2.
    page_ = std::min(page, PageCount(rows_.size()) > 0 ? PageCount(rows_.size()) - 1 : 0);
    Draw();
}

void HistoryCurve::Draw()
{
    const PageSpan span = PageOf(rows_.size(), page_);
    chart_->ClearGraph();
    chart_->SetHeader(name_);
    const int points = static_cast<int>(span.count);
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), chart_->LegendFontSize()));
    // The gap in pixels between points: the plot's span divided into points + 1 intervals. A
    // 500-pixel span with 99 points gives 5 pixels; with no points it divides by 1.
    const int spacing = static_cast<int>(std::lround(double(chart_->Data().PlotWidth - chart_->Data().PlotLeft) / (points + 1)));
    // LabelStep gets the gap, the width of a sample date in the legend font, and the chart's own
    // labelling step: 1 below kAllLabelsBelow points, 10 from there.
    const int step = LabelStep(spacing, metrics.horizontalAdvance(QStringLiteral("00/00/00")),
                               points < kAllLabelsBelow ? 1 : 10);
    // Chart points count from 1. With 30 points and step 4, dates go under points 30, 26, 22 and
    // so on down to 2.
    for (int p = 1; p <= points; ++p) {
        // The page's point p is row span.first + p - 1. trend_ is read at that same index, so it
        // must hold one value per row.
        const std::size_t row = span.first + std::size_t(p - 1);
        chart_->SetValue(WeightSeries, p, rows_[row].weight);
        chart_->SetValue(TrendSeries, p, static_cast<double>(trend_[row]));
        // Without a healthy range, the two range series get no values, though their legends are
        // still set below.
        if (range_) {
            chart_->SetValue(MinimumSeries, p, static_cast<double>(range_->minimum));
            chart_->SetValue(MaximumSeries, p, static_cast<double>(range_->maximum));
        }
        // The newest date always written, the others counted back from it.
        chart_->SetPointLabel(p, (points - p) % step == 0 ? rows_[row].date.toString(kLabelFormat) : QString());
    }
    chart_->SetSeriesLegend(WeightSeries, QStringLiteral("Poids"));
    chart_->SetSeriesLegend(TrendSeries, QStringLiteral("Tendance"));
    chart_->SetSeriesLegend(MinimumSeries, QStringLiteral("Minimum sain"));
    chart_->SetSeriesLegend(MaximumSeries, QStringLiteral("Maximum sain"));
    chart_->AutoScale();
    chart_->DrawPresetLineGraph();

    const std::size_t pages = PageCount(rows_.size());
    // Older is enabled while a page lies past this one, and newer away from page 0. With no rows,
    // both are off.
    older_->setEnabled(page_ + 1 < pages);
    newer_->setEnabled(page_ > 0);
    // The span counts from 1: a page with first 100 and count 100 out of 250 rows reads « Pesées
    // 101 à 200 sur 250 ».
    span_->setText(points == 0 ? QString()
                               : QStringLiteral("Pesées %1 à %2 sur %3")
                                     .arg(span.first + 1)
                                     .arg(span.first + span.count)
                                     .arg(rows_.size()));
}

void HistoryCurve::Copy()
{
    chart_->CopyGraphToClipboard();
}

void HistoryCurve::Print()
{
    // The printer is made on the first print and kept, so later prints reuse the same printer
    // object.
    if (!printer_)
        printer_ = MakePrinter();
    // A cancelled print dialog is no error; only a chart that fails to print throws.
    if (dialogs_.PrintDialog(*printer_) && !chart_->PrintGraph(*printer_))
        throw PrinterError();
}

bool HistoryCurve::SaveTo(const QString& path)
{
    // Always written at 1123 by 794, whatever the widget's size.
    return chart_->SaveGraph(path, QSize(1123, 794));
}

void HistoryCurve::Save()
{
    QString path = chooseSavePath_(this);
    // An empty path means the user gave none, so nothing is saved or reported.
    if (path.isEmpty())
        return;
    // A name without a suffix is saved as PNG, so « courbe » becomes « courbe.png ». Any other
    // suffix is passed on as given.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    if (!SaveTo(path))
        dialogs_.Error(QStringLiteral("La courbe n'a pas pu être enregistrée dans %1 (choisissez un fichier .png, .svg "
                                      "ou .pdf dans un dossier où écrire)")
                           .arg(QDir::toNativeSeparators(path)));
}
