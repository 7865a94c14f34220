#pragma once
// The application's sizing cursor during a legend drag.

namespace Dravento {

// The application's horizontal sizing cursor while a legend drag runs. It is pushed at most
// once and popped by Release or, when the control goes away mid-drag, by the destructor, so
// the application's cursor stack stays balanced.
class SizingCursor {
public:
    SizingCursor() = default;
    ~SizingCursor();
    SizingCursor(const SizingCursor&) = delete;
    SizingCursor& operator=(const SizingCursor&) = delete;

    // Shows the west-east double arrow for the whole application.
    void Set();
    // Back to the cursor shown before Set; nothing when not set.
    void Release();

private:
    bool set_ = false;
};

} // namespace Dravento
