#pragma once
// Texts of fixed capacity, as the graph record and the about box keep them.

#include <QString>
#include <QStringView>

namespace Dravento {

// A text of at most N characters: whatever is assigned is cut to its first N
// characters, so no caller can store a longer one.
template <int N>
class ShortString {
public:
    static constexpr int Capacity = N;

    ShortString() = default;
    ShortString(const QString& text) : text_(Cut(text)) {}
    ShortString(const char* text) : text_(Cut(QString::fromUtf8(text))) {}

    ShortString& operator=(const QString& text)
    {
        text_ = Cut(text);
        return *this;
    }
    ShortString& operator=(const char* text) { return *this = QString::fromUtf8(text); }

    // The stored text.
    const QString& Text() const { return text_; }
    operator const QString&() const { return text_; }
    // Number of characters stored (0..N).
    int Length() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.isEmpty(); }

    friend bool operator==(const ShortString& a, const ShortString& b) { return a.text_ == b.text_; }
    friend bool operator==(const ShortString& a, const QString& b) { return a.text_ == b; }

private:
    // First N characters; a cut between the halves of a surrogate pair drops the lone first half.
    static QString Cut(const QString& text)
    {
        if (text.size() <= N)
            return text;
        QString cut = text.left(N);
        if (cut.back().isHighSurrogate())
            cut.chop(1);
        return cut;
    }

    QString text_;
};

} // namespace Dravento
