// The lines that make the border ring around the picture, in drawing order. No <windows.h>: the
// same list serves the window, the off-screen picture and the native tests.
#pragma once
#include <cstdint>

// A line from (X0, Y0) to (X1, Y1), the end point excluded, as a pen draws it. Every line is
// horizontal or vertical and runs right or down.
struct BorderLine {
    int32_t X0, Y0, X1, Y1;
    bool operator==(const BorderLine&) const = default;
};

// The border ring round the picture: its width, its style (0 white dashes over black, 1 one
// solid colour), that colour (0x00BBGGRR) and the size of the window whose edge it lines.
struct BorderRing {
    int32_t Width = 0, Pattern = 0;
    uint32_t Colour = 0;
    int32_t WindowWidth = 0, WindowHeight = 0;
    bool operator==(const BorderRing&) const = default;
};

// The ring of n one-pixel outlines inside a window whose last column is r and last row is b.
template <class F>
void ForEachRingLine(int32_t n, int32_t r, int32_t b, F&& line) {
    for (int32_t i = 0; i < n; ++i) {
        line(BorderLine{i, i, r - i, i});
        line(BorderLine{r - i, i, r - i, b - i});
        line(BorderLine{r - i, b - i, i, b - i});
        line(BorderLine{i, b - i, i, i});
    }
}

// The dashed lines over the ring, pass by pass: each pass draws the outermost line of a side
// again before its own, which decides the colour where lines cross.
template <class F>
void ForEachDashedLine(int32_t n, int32_t r, int32_t b, F&& line) {
    for (int32_t i = 0; i < n; ++i) {
        line(BorderLine{0, 0, r, 0});
        line(BorderLine{0, i, r, i});
        line(BorderLine{r, 0, r, b + 1});
        line(BorderLine{r - i, 0, r - i, b + 1});
        line(BorderLine{0, 0, 0, b});
        line(BorderLine{i, 0, i, b});
        line(BorderLine{0, b, r + 1, b});
        line(BorderLine{0, b - i, r + 1, b - i});
    }
}

// The dashes of one dashed line: dash and gap both `period` pixels long, the pattern starting
// with a dash at the line's first point.
template <class F>
void ForEachDash(const BorderLine& l, int32_t period, F&& dash) {
    const bool across = l.Y0 == l.Y1;
    const int32_t from = across ? l.X0 : l.Y0, to = across ? l.X1 : l.Y1;
    for (int32_t s = from; s < to; s += 2 * period) {
        const int32_t e = s + period < to ? s + period : to;
        dash(across ? BorderLine{s, l.Y0, e, l.Y0} : BorderLine{l.X0, s, l.X0, e});
    }
}
