#include <gtest/gtest.h>

#include <vector>

#include "core/BorderLines.h"

namespace {
// Paints the lines of a frame the way a 1-pixel pen does (end points excluded).
struct Canvas {
    int w, h;
    std::vector<char> px;
    Canvas(int width, int height) : w(width), h(height), px(static_cast<size_t>(width * height), '.') {}
    void Line(const BorderLine& l, char c) {
        const int dx = (l.X1 > l.X0) - (l.X1 < l.X0), dy = (l.Y1 > l.Y0) - (l.Y1 < l.Y0);
        for (int x = l.X0, y = l.Y0; x != l.X1 || y != l.Y1; x += dx, y += dy)
            if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<size_t>(y * w + x)] = c;
    }
    char At(int x, int y) const { return px[static_cast<size_t>(y * w + x)]; }
};

Canvas Dashed(int n, int w, int h) {
    Canvas c(w, h);
    ForEachRingLine(n, w - 1, h - 1, [&](const BorderLine& l) { c.Line(l, 'k'); });
    ForEachDashedLine(n, w - 1, h - 1, [&](const BorderLine& l) {
        ForEachDash(l, 2 * n, [&](const BorderLine& d) { c.Line(d, 'w'); });
    });
    return c;
}
}  // namespace

TEST(BorderLines, TheRingFillsExactlyTheOuterPixels) {
    for (int n : {1, 3, 16}) {
        Canvas c(60, 40);
        ForEachRingLine(n, 59, 39, [&](const BorderLine& l) { c.Line(l, '#'); });
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) {
                const bool ring = x < n || y < n || x >= 60 - n || y >= 40 - n;
                EXPECT_EQ(c.At(x, y), ring ? '#' : '.') << n << ": " << x << "," << y;
            }
    }
}

TEST(BorderLines, DashesAreTwiceTheWidthFromEachLinesFirstPoint) {
    for (int n : {1, 2, 4}) {
        const Canvas c = Dashed(n, 64, 48);
        // Along each side, away from the corners where lines cross (the drawing order
        // decides those).
        for (int x = n; x < 64 - n; ++x) {
            const char want = (x / (2 * n)) % 2 == 0 ? 'w' : 'k';
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(c.At(x, i), want) << "top, width " << n << " x " << x;
                EXPECT_EQ(c.At(x, 47 - i), want) << "bottom, width " << n << " x " << x;
            }
        }
        for (int y = n; y < 48 - n; ++y) {
            const char want = (y / (2 * n)) % 2 == 0 ? 'w' : 'k';
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(c.At(i, y), want) << "left, width " << n << " y " << y;
                EXPECT_EQ(c.At(63 - i, y), want) << "right, width " << n << " y " << y;
            }
        }
        // The picture inside the ring is untouched.
        EXPECT_EQ(c.At(n, n), '.');
        EXPECT_EQ(c.At(63 - n, 47 - n), '.');
    }
}

TEST(BorderLines, TheLastColumnAndRowAreReached) {
    // The right and bottom dashed lines run one past the last pixel, so the corner pixel
    // (r, b) is painted by the pattern of both.
    std::vector<BorderLine> lines;
    ForEachDashedLine(1, 9, 5, [&](const BorderLine& l) { lines.push_back(l); });
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2], (BorderLine{9, 0, 9, 6}));
    EXPECT_EQ(lines[6], (BorderLine{0, 5, 10, 5}));
}
