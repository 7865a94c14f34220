#pragma once
// A date typed the French way, key by key: day, month and year, the slashes typed or not. A
// part moves on to the next by itself once no further digit could belong to it (a two-digit
// day or month, a day from 4 or a month from 2), and a slash then typed is taken as already
// there; a slash moves on only from a part that is not complete. A digit that would make a
// part impossible (day 00 or 32, month 13) is refused.

#include <QDate>
#include <QString>

#include <array>

class DateTyping {
public:
    // An entry that starts at part `first` (0 day, 1 month, 2 year) with the parts before it
    // given, from the date the field held.
    explicit DateTyping(int first = 0, const QDate& kept = QDate());

    // Takes a digit or '/'; false when the key is refused and nothing changed.
    bool Type(QChar key);
    // Takes back the last character typed (a slash with the part it ended); false when empty.
    bool Backspace();

    // The entry as shown: "8/2/2027", "15/03/", "".
    QString Text() const;
    // The year has its four digits: nothing more can be typed.
    bool Complete() const;
    // The date typed, a two-digit year taken as 20aa; invalid while incomplete or impossible.
    QDate Date() const;

private:
    // No digit can be added to the current part.
    bool PartFull(int part) const;

    std::array<QString, 3> parts_;
    int current_ = 0;
    // The current part was reached by itself, right after a digit: a slash is already there.
    bool movedOn_ = false;
};
