#pragma once
// The weekly weigh-in evaluation: the week's weight against the initial weight and
// the healthy range, as a difference in kilograms, a progress in percent and one
// advice sentence.

#include <QString>

// The four numbers of a weigh-in and what is derived from them. The derived texts
// are separate calls so that the caller can write the difference before the
// percentage, which is the one that can fail.
class WeighInEvaluation {
public:
    // Reads the week's weight, the initial weight, the healthy maximum and minimum,
    // in this order; ConversionError names the first text that is not a number. Then
    // computes the distance to the healthy range, OverflowError when it exceeds a double.
    WeighInEvaluation(const QString& weekly, const QString& initial, const QString& maximum,
                      const QString& minimum);

    // The difference week − initial in kilograms; as a text for edPP. Never fails.
    long double difference() const;
    QString differenceText() const;

    // The share of the distance to the healthy range covered, in percent (edPC).
    // With a zero distance: DivisionByZeroError, or InvalidOperationError when the
    // week's weight equals the initial weight.
    long double percentage() const;
    QString percentageText() const;

    // The number (1 to 9) of the first advice row whose condition holds.
    int adviceRow() const;

    // The advice sentence (edConseil).
    QString adviceText() const;

private:
    double weekly_;
    double initial_;
    double maximum_;
    double minimum_;
    double distance_;
};

// The advice sentence of a row, 1 to 9; an empty text for any other number.
QString AdviceSentence(int row);
