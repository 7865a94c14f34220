#pragma once
// Support of the control's mouse handling: the hit test that maps a press in the plot to a
// point and a series, and the sizing cursor of a legend drag.

#include "GraphData.h"

// What a press in the plot points at: point 0 means no point, series 0 all series.
struct ValueHit {
    int point = 0;
    int series = 0;
};

// The point and series under x on `data`'s plot, with the spacing the rendering uses. A type
// that does not pick a series (7, 8 and others) keeps `previousSeries`. A point spacing or a
// bar width that rounds to 0 gives point 0, so the press shows "No values here!".
ValueHit HitTestValue(const GraphData& data, int x, int previousSeries);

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
