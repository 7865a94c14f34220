// The number fields' key handlers and their Enter reactions. Each receives the typed
// character and refuses (kRefusedKey) or replaces it; NumberFieldFilter brings the
// characters here, typed or pasted, and lets through only what the handler accepts.

#include "TForm1.h"

#include "DecimalSeparator.h"
#include "NumberFieldFilter.h"

#include <QLineEdit>

namespace {

bool IsDigit(QChar key)
{
    return key >= QLatin1Char('0') && key <= QLatin1Char('9');
}

// The height and initial-weight filter: digits, comma, dot and the decimal separator of
// the moment; a dot becomes a comma.
void FilterDecimal(QChar& key)
{
    const bool allowed = key == QChar(kBackspace) || key == QChar(kEnter) || key == QLatin1Char(',')
                         || key == QLatin1Char('.') || IsDigit(key) || key == Dravento::DecimalSeparator();
    if (!allowed)
        key = QChar(kRefusedKey);
    if (key == QLatin1Char('.'))
        key = QLatin1Char(',');
}

} // namespace

void TForm1::edAgeKeyPress(QChar& key)
{
    if (!(key == QChar(kBackspace) || key == QChar(kEnter) || IsDigit(key)))
        key = QChar(kRefusedKey);
}

void TForm1::edTailleKeyPress(QChar& key)
{
    FilterDecimal(key);
}

void TForm1::edPInitialKeyPress(QChar& key)
{
    FilterDecimal(key);
    if (key == QChar(kEnter)) {
        tlbtnDonneesClick();
        // Only reached when the initial status succeeded.
        edPS->setFocus(Qt::OtherFocusReason);
    }
}

void TForm1::edPSKeyPress(QChar& key)
{
    if (key == QChar(kEnter))
        tlbtnPeseeClick();
}

void TForm1::InstallKeyFilters()
{
    // The weekly weight takes every character: only its Enter is handled.
    new NumberFieldFilter({{edAge, [this](QChar& key) { edAgeKeyPress(key); }, true},
                           {edTaille, [this](QChar& key) { edTailleKeyPress(key); }, true},
                           {edPInitial, [this](QChar& key) { edPInitialKeyPress(key); }, true},
                           {edPS, [this](QChar& key) { edPSKeyPress(key); }, false}},
                          [this](const std::function<void()>& handler) { Guarded(handler); }, this);
}
