#pragma once
// Small helpers shared by the computation tests: readable QString output in
// failure messages and a check that a call raises a given error with a given text.

#include "Errors.h"
#include "QtPrinters.h"

#include <QString>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <typeinfo>

// Expects call() to raise an error of exactly type E whose message is `message`.
template <typename E, typename F>
void ExpectError(F&& call, const QString& message)
{
    try {
        call();
        ADD_FAILURE() << "no error raised, expected: " << message.toStdString();
    } catch (const KelmoraError& error) {
        EXPECT_EQ(std::string(typeid(error).name()), std::string(typeid(E).name()));
        EXPECT_EQ(error.message(), message);
    }
}

inline const QString kDivisionByZero = QStringLiteral("Division par zéro en virgule flottante");
inline const QString kInvalidOperation = QStringLiteral("Opération en virgule flottante incorrecte");
inline const QString kOverflow = QStringLiteral("Dépassement de capacité en virgule flottante");

inline QString FloatingMessage(const QString& text)
{
    return QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte").arg(text);
}

inline QString IntegerMessage(const QString& text)
{
    return QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(text);
}
