#pragma once
// Dialogs for tests: answers come from queues set by the test, and every dialog
// shown is recorded so that the test can read back captions and texts.

#include "Dialogs.h"

#include <QStringList>

#include <deque>
#include <optional>

class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        QString kind; // "InputBox", "Information", "Error", "Question", "InputQuery", "ShowMessage", "PrintDialog"
        QString caption;
        QString text;
    };

    // Answers of the input box: a text means OK with that text, nullopt means Annuler.
    std::deque<std::optional<QString>> inputBoxAnswers;
    std::deque<std::optional<QString>> inputQueryAnswers;
    std::deque<bool> printDialogAnswers;
    std::vector<Shown> shown;

    QStringList Errors() const { return TextsOf(QStringLiteral("Error")); }
    QStringList TextsOf(const QString& kind) const
    {
        QStringList texts;
        for (const Shown& s : shown) {
            if (s.kind == kind)
                texts << s.text;
        }
        return texts;
    }

    QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText,
                     int maxLength) override
    {
        shown.push_back({QStringLiteral("InputBox"), caption, prompt});
        lastMaxLength = maxLength;
        std::optional<QString> answer;
        if (!inputBoxAnswers.empty()) {
            answer = inputBoxAnswers.front();
            inputBoxAnswers.pop_front();
        }
        return answer ? answer->left(maxLength) : defaultText;
    }
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override
    {
        shown.push_back({QStringLiteral("InputQuery"), caption, prompt});
        if (inputQueryAnswers.empty() || !inputQueryAnswers.front()) {
            if (!inputQueryAnswers.empty())
                inputQueryAnswers.pop_front();
            return false;
        }
        value = *inputQueryAnswers.front();
        inputQueryAnswers.pop_front();
        return true;
    }
    void Information(const QString& caption, const QString& text) override
    {
        shown.push_back({QStringLiteral("Information"), caption, text});
    }
    void Error(const QString& message) override
    {
        shown.push_back({QStringLiteral("Error"), kApplicationTitle, ErrorBoxText(message)});
    }
    // Answers of the question box; none left means "Non".
    std::deque<bool> questionAnswers;
    bool Question(const QString& caption, const QString& text) override
    {
        shown.push_back({QStringLiteral("Question"), caption, text});
        bool answer = false;
        if (!questionAnswers.empty()) {
            answer = questionAnswers.front();
            questionAnswers.pop_front();
        }
        return answer;
    }
    void ShowMessage(const QString& text) override
    {
        shown.push_back({QStringLiteral("ShowMessage"), QString(), text});
    }
    bool PrintDialog(QPrinter&) override
    {
        shown.push_back({QStringLiteral("PrintDialog"), QString(), QString()});
        bool answer = false;
        if (!printDialogAnswers.empty()) {
            answer = printDialogAnswers.front();
            printDialogAnswers.pop_front();
        }
        return answer;
    }

    int lastMaxLength = 0;
};
