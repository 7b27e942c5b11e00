/*
 * Checks a rectangle described as plain data and then applies it to a RectTransform through its
 * setters. Each setter re-places the element and its children where the value differs, so the
 * checks all come first.
 */
#include "engine/ui/RectTransformLayout.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine {

namespace {

void RequireFinite(Vector2 value, const char* field) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        throw ArgumentError("must be finite", field);
    }
}

void RequireFraction(Vector2 value, const char* field) {
    // NaN compares false with both bounds and would slip through the range test, so finiteness is
    // checked first.
    RequireFinite(value, field);
    if (value.x < 0.0f || value.x > 1.0f || value.y < 0.0f || value.y > 1.0f) {
        throw ArgumentError("must lie within 0 to 1 on both axes", field);
    }
}

} // namespace

void RectTransformLayout::ApplyTo(RectTransform& rect) const {
    // Checked whole before anything is set, so a refused layout changes nothing.
    RequireFraction(anchorMin, "anchorMin");
    RequireFraction(anchorMax, "anchorMax");
    if (anchorMin.x > anchorMax.x || anchorMin.y > anchorMax.y) {
        throw ArgumentError("must not lie above anchorMax on either axis", "anchorMin");
    }
    // The pivot may lie outside 0 to 1; it only has to be finite.
    RequireFinite(pivot, "pivot");
    RequireFinite(anchoredPosition, "anchoredPosition");
    RequireFinite(sizeDelta, "sizeDelta");
    // The setters do not compare the anchors, so the minimum may pass the old maximum for a
    // moment. The anchored position goes last and replaces whatever an earlier setter took in from
    // the local position.
    rect.setAnchorMin(anchorMin);
    rect.setAnchorMax(anchorMax);
    rect.setPivot(pivot);
    rect.setSizeDelta(sizeDelta);
    rect.setAnchoredPosition(anchoredPosition);
}

void RectTransformLayout::Reflect(TypeBuilder<RectTransformLayout>& t) {
    t.Name("RectTransformLayout")
        .Field("anchorMin", &RectTransformLayout::anchorMin)
        .Field("anchorMax", &RectTransformLayout::anchorMax)
        .Field("pivot", &RectTransformLayout::pivot)
        .Field("anchoredPosition", &RectTransformLayout::anchoredPosition)
        .Field("sizeDelta", &RectTransformLayout::sizeDelta);
}

} // namespace Engine
