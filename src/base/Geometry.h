// Points and rectangles in pixels. Unlike Qt's, a rectangle's right and bottom edges lie outside it.
#pragma once

namespace sonavel {

struct Point {
    int x = 0;
    int y = 0;

    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr Point Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace sonavel
