/*
 * Implements rectangle edits and hit tests over a stored corner and size. The max edges are
 * computed from these on each call, so an edge setter has to rewrite the size to keep the other
 * edge still. Tests that allow inverted rectangles first pass them through Ordered and then reuse
 * the plain versions.
 */
#include "engine/base/Rect.h"

#include "engine/base/MathUtil.h"

namespace Engine {

namespace {

// The same rectangle with non-negative width and height.
Rect Ordered(const Rect& r) {
    // For example, x = 10 with width -4 becomes x = 6 with width 4, covering the same span.
    Rect o = r;
    if (o.width < 0.0f) {
        o.x += o.width;
        o.width = -o.width;
    }
    if (o.height < 0.0f) {
        o.y += o.height;
        o.height = -o.height;
    }
    return o;
}

} // namespace

Rect Rect::MinMaxRect(float xmin, float ymin, float xmax, float ymax) { return {xmin, ymin, xmax - xmin, ymax - ymin}; }

Vector2 Rect::NormalizedToPoint(const Rect& rect, Vector2 normalizedCoords) {
    return {Lerp(rect.x, rect.xMax(), normalizedCoords.x), Lerp(rect.y, rect.yMax(), normalizedCoords.y)};
}

// An axis of zero size yields 0, as InverseLerp does for equal ends.
Vector2 Rect::PointToNormalized(const Rect& rect, Vector2 point) {
    return {InverseLerp(rect.x, rect.xMax(), point.x), InverseLerp(rect.y, rect.yMax(), point.y)};
}

void Rect::setXMin(float value) {
    // Read before x changes, because xMax() depends on x. With x = 2 and width 5, setting 4 keeps
    // the max at 7 and makes the width 3; a value above 7 makes the width negative.
    float oldMax = xMax();
    x = value;
    width = oldMax - x;
}

void Rect::setYMin(float value) {
    float oldMax = yMax();
    y = value;
    height = oldMax - y;
}

void Rect::setXMax(float value) { width = value - x; }
void Rect::setYMax(float value) { height = value - y; }

void Rect::setMin(Vector2 value) {
    setXMin(value.x);
    setYMin(value.y);
}

void Rect::setMax(Vector2 value) {
    setXMax(value.x);
    setYMax(value.y);
}

void Rect::setPosition(Vector2 value) {
    x = value.x;
    y = value.y;
}

void Rect::setSize(Vector2 value) {
    width = value.x;
    height = value.y;
}

void Rect::setCenter(Vector2 value) {
    x = value.x - width / 2.0f;
    y = value.y - height / 2.0f;
}

// A negative width or height matches no point, as its min lies above its max.
bool Rect::Contains(Vector2 point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Contains(Vector2 point, bool allowInverse) const {
    return allowInverse ? Ordered(*this).Contains(point) : Contains(point);
}

bool Rect::Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    // Both rectangles are reordered, since either may be inverted.
    return allowInverse ? Ordered(*this).Overlaps(Ordered(other)) : Overlaps(other);
}

} // namespace Engine
