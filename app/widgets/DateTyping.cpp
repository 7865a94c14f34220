#include "DateTyping.h"

namespace {

constexpr int kYearDigits = 4;

// The most a day and a month may be.
constexpr int kLargest[2] = {31, 12};

QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

DateTyping::DateTyping(int first, const QDate& kept) : current_(first)
{
    if (first > 0)
        parts_[0] = TwoDigits(kept.day());
    if (first > 1)
        parts_[1] = TwoDigits(kept.month());
}

bool DateTyping::PartFull(int part) const
{
    const QString& text = parts_[std::size_t(part)];
    if (part == 2)
        return text.size() == kYearDigits;
    if (text.size() == 2)
        return true;
    // One digit that no second digit could follow: a day from 4, a month from 2.
    return text.size() == 1 && text.toInt() * 10 > kLargest[part];
}

bool DateTyping::Type(QChar key)
{
    QString& part = parts_[std::size_t(current_)];
    if (key == QLatin1Char('/')) {
        if (part.isEmpty() && movedOn_) {
            movedOn_ = false; // the slash the part ended with is already shown
            return true;
        }
        if (current_ == 2 || part.isEmpty() || part.toInt() == 0)
            return false;
        ++current_;
        movedOn_ = false;
        return true;
    }
    if (!key.isDigit() || key.unicode() > '9' || PartFull(current_))
        return false;
    const QString longer = part + key;
    if (current_ < 2 && (longer.toInt() > kLargest[current_] || longer == QLatin1String("00")))
        return false;
    part = longer;
    movedOn_ = false;
    if (current_ < 2 && PartFull(current_)) {
        ++current_;
        movedOn_ = true;
    }
    return true;
}

bool DateTyping::Backspace()
{
    movedOn_ = false;
    QString& part = parts_[std::size_t(current_)];
    if (!part.isEmpty()) {
        part.chop(1);
        return true;
    }
    if (current_ == 0)
        return false;
    // The slash goes; from a part that took no more digits, its last digit goes with it.
    --current_;
    if (PartFull(current_))
        parts_[std::size_t(current_)].chop(1);
    return true;
}

QString DateTyping::Text() const
{
    QString text = parts_[0];
    for (int part = 1; part <= current_; ++part)
        text += QLatin1Char('/') + parts_[std::size_t(part)];
    return text;
}

bool DateTyping::Complete() const
{
    return current_ == 2 && PartFull(2);
}

QDate DateTyping::Date() const
{
    const QString& year = parts_[2];
    if (current_ != 2 || (year.size() != 2 && year.size() != kYearDigits))
        return {};
    return QDate(year.toInt() + (year.size() == 2 ? 2000 : 0), parts_[1].toInt(), parts_[0].toInt());
}
