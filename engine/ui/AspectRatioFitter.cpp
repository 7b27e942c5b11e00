/*
 * Computes a size from the aspect ratio and writes it to the element's own RectTransform. The two
 * single-axis modes derive one side from the other, while the two parent modes share one
 * calculation that picks which parent side to match. Setters and OnEnable run Apply at once, so a
 * later resize of the parent alone does not trigger it here.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

void AspectRatioFitter::Apply() {
    auto* own = RectTransform::Of(sceneObject());
    // The ratio is a divisor below, so zero must not get through.
    if (!own || _aspectRatio <= 0.0f) return;
    const Rect rect = own->rect();
    switch (_aspectMode) {
    case AspectMode::None:
        return;
    case AspectMode::WidthControlsHeight:
        // Axis 1 is the height and axis 0 the width: a width of 200 at ratio 2 gives a height of
        // 100.
        own->SetSizeWithCurrentAnchors(1, rect.width / _aspectRatio);
        return;
    case AspectMode::HeightControlsWidth:
        own->SetSizeWithCurrentAnchors(0, rect.height * _aspectRatio);
        return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent:
        break;
    }
    auto* parent = dynamic_cast<RectTransform*>(own->parent());
    if (!parent) return;
    const Rect outer = parent->rect();
    // Keeps the division by the parent's height valid.
    if (outer.width <= 0.0f || outer.height <= 0.0f) return;
    const bool wider = outer.width / outer.height > _aspectRatio;
    // Fit: the parent's shorter side rules; cover: the longer.
    const bool byHeight = (_aspectMode == AspectMode::FitInParent) == wider;
    // For a 400 by 200 parent and ratio 1, wider is true: fitting goes by height and gives 200 by
    // 200, covering goes by width and gives 400 by 400.
    const Vector2 size = byHeight ? Vector2(outer.height * _aspectRatio, outer.height)
                                  : Vector2(outer.width, outer.width / _aspectRatio);
    // With both anchors on one point, sizeDelta is the element's whole size.
    own->setAnchorMin({0.5f, 0.5f});
    own->setAnchorMax({0.5f, 0.5f});
    own->setSizeDelta(size);
    own->setAnchoredPosition({0.0f, 0.0f});
}

std::unique_ptr<Component> AspectRatioFitter::Clone() const {
    // The copy constructor is protected, so std::make_unique could not call it.
    return std::unique_ptr<Component>(new AspectRatioFitter(*this));
}

void AspectRatioFitter::Reflect(TypeBuilder<AspectRatioFitter>& t) {
    t.registry().Register<AspectMode>([](TypeBuilder<AspectMode>& e) {
        e.Name("AspectRatioFitter.AspectMode")
            .Value("None", AspectMode::None)
            .Value("WidthControlsHeight", AspectMode::WidthControlsHeight)
            .Value("HeightControlsWidth", AspectMode::HeightControlsWidth)
            .Value("FitInParent", AspectMode::FitInParent)
            .Value("EnvelopeParent", AspectMode::EnvelopeParent);
    });
    t.Name("AspectRatioFitter")
        .Base<Behaviour>()
        .Field("_aspectMode", &AspectRatioFitter::_aspectMode)
        .Field("_aspectRatio", &AspectRatioFitter::_aspectRatio);
}

} // namespace Engine
