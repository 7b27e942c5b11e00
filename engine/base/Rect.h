#pragma once
// An axis-aligned 2D rectangle stored as position (x, y) and size (width,
// height), y up. A negative width or height is allowed (an "inverted"
// rectangle); the min/max accessors then follow the numbers, not the
// corners. Contains is half-open: the min edges are inside, the max edges
// are not. Nothing here throws.

#include "engine/base/Math.h"

namespace Engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax);
    // normalizedCoords (0..1 on each axis, clamped) to a point inside rect.
    static Vector2 NormalizedToPoint(const Rect& rect, Vector2 normalizedCoords);
    // A point to its 0..1 coordinates in rect, clamped.
    static Vector2 PointToNormalized(const Rect& rect, Vector2 point);

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }

    // Moving one edge keeps the opposite edge where it was.
    void setXMin(float value);
    void setYMin(float value);
    void setXMax(float value);
    void setYMax(float value);
    void setMin(Vector2 value);
    void setMax(Vector2 value);
    void setPosition(Vector2 value);
    void setSize(Vector2 value);
    // Moves the rectangle so its centre is value; the size is kept.
    void setCenter(Vector2 value);

    bool Contains(Vector2 point) const;
    // With allowInverse, a rectangle of negative size contains the points
    // between its corners.
    bool Contains(Vector2 point, bool allowInverse) const;
    // True when the interiors overlap; touching edges do not count.
    bool Overlaps(const Rect& other) const;
    bool Overlaps(const Rect& other, bool allowInverse) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Engine
