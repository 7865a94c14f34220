#pragma once
// A text of fixed capacity: what is assigned beyond the first N characters is dropped,
// so no caller can store a longer text by mistake.

#include <QString>

// Holds at most N UTF-16 characters; an assignment keeps the first N and never splits a
// surrogate pair (an emoji at the cut is dropped whole rather than left half-written).
template <int N>
class FixedText {
    static_assert(N > 0, "a fixed text needs room for at least one character");

public:
    FixedText() = default;
    explicit FixedText(const QString& text) { assign(text); }

    // Stores the first N characters of `text`.
    void assign(const QString& text)
    {
        qsizetype length = qMin<qsizetype>(text.size(), N);
        if (length < text.size() && length > 0 && text.at(length - 1).isHighSurrogate())
            --length;
        text_ = text.left(length);
    }
    FixedText& operator=(const QString& text)
    {
        assign(text);
        return *this;
    }

    const QString& text() const { return text_; }
    static constexpr int capacity() { return N; }

private:
    QString text_;
};
