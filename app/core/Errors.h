#pragma once
// The program's errors. Handlers do not catch them: the place where an event
// enters a handler (ErrorReporting.h) shows the message in the error box and the
// program goes on with the fields as the handler left them.

#include <QString>
#include <exception>

class KelmoraError : public std::exception {
public:
    explicit KelmoraError(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// A text that is not a number of the expected kind.
class ConversionError : public KelmoraError {
public:
    using KelmoraError::KelmoraError;
    static ConversionError integer(const QString& text)
    {
        return ConversionError(QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(text));
    }
    static ConversionError floating(const QString& text)
    {
        return ConversionError(
            QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte").arg(text));
    }
};

// A non-zero value divided by zero.
class DivisionByZeroError : public KelmoraError {
public:
    DivisionByZeroError() : KelmoraError(QStringLiteral("Division par zéro en virgule flottante")) {}
};

// 0/0 and other operations without a result, such as rounding a value beyond 64 bits.
class InvalidOperationError : public KelmoraError {
public:
    InvalidOperationError() : KelmoraError(QStringLiteral("Opération en virgule flottante incorrecte")) {}
};

// A result too large to be represented.
class OverflowError : public KelmoraError {
public:
    OverflowError() : KelmoraError(QStringLiteral("Dépassement de capacité en virgule flottante")) {}
};

// The printer chosen cannot start a job.
class PrinterError : public KelmoraError {
public:
    PrinterError() : KelmoraError(QStringLiteral("L'imprimante sélectionnée n'est pas valide")) {}
};

// A library of the program's that is opened when first needed cannot be opened; the message
// names it and says what needs it.
class LibraryError : public KelmoraError {
public:
    using KelmoraError::KelmoraError;
};

// The settings file could not be written.
class WriteError : public KelmoraError {
public:
    explicit WriteError(const QString& path)
        : KelmoraError(QStringLiteral("Impossible d'écrire dans %1").arg(path)) {}
    // With the reason, when it is one the user can act on.
    WriteError(const QString& path, const QString& reason)
        : KelmoraError(QStringLiteral("Impossible d'écrire dans %1 (%2)").arg(path, reason)) {}
};

// The settings file exists but cannot be read. It must not be saved over: the message says
// so and tells the user what to do.
class ReadError : public KelmoraError {
public:
    ReadError(const QString& path, const QString& reason)
        : KelmoraError(QStringLiteral("Le fichier du patient %1 ne peut pas être lu (%2). Kelmora n'y "
                                      "enregistrera rien pendant cette session, pour ne pas l'écraser. "
                                      "Rendez ce fichier lisible ou déplacez-le, puis relancez Kelmora.")
                           .arg(path, reason)) {}
};
