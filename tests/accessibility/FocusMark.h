#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// What a control's focus mark measures, read off two pictures of the same
// patch, one with the control unfocused and one with it focused after the
// reader used the keys. The mark is the pixels that differ; a pixel counts
// when it stands 3 to 1 from each unchanged pixel next to it and, unless it
// has one, from what it covered (so a faint tint over a whole face is no
// mark). The mark must be at least 2 px thick along each side of the
// subject (the control, a table's current cell, a graph's bar), from 4 px
// outside it to 7 px inside.
struct FocusMarkReading {
    // Of each side, the share (0 to 1) along which the mark is 2 px thick
    // in 3 to 1 contrast; -1 for a side cut off by the patch's edge.
    double top = 0, right = 0, bottom = 0, left = 0;
    int changed = 0; // pixels that differ
    int counted = 0; // of them, those that stand 3 to 1 from their neighbours
    // The highest contrast of a changed pixel with an unchanged neighbour.
    double bestContrast = 1;

    // The share a side must reach: the corners aside, all of it but a
    // broken pixel or two.
    static constexpr double Needed = 0.9;
    bool passes() const;
    QString describe() const;
};

// `subject` is in the pictures' pixels; a side of it without 2 px of room
// inside `visible` (the part of the pictures where the control and a mark
// around it can be seen) is not measured.
FocusMarkReading ReadFocusMark(const QImage &unfocused, const QImage &focused, const QRect &subject,
                               const QRect &visible);
