/*
 * Measures a list of rectangles in one shared parent space and resizes a target to enclose them.
 * Nothing here follows later changes, so MatchBounds has to be called again after the matched
 * content moves or grows.
 */
#include "ui/core/MatchRectBounds.h"

#include "engine/base/Bounds.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/UICalculations.h"

namespace Vellgate::UI::Core {

void MatchRectBounds::MatchBounds() {
    if (!_rectTransform) return;
    // This is the parent of the component's own object, which need not be the parent of
    // _rectTransform. It is null when that parent is not a RectTransform.
    const auto* parent = dynamic_cast<const Engine::RectTransform*>(transform()->parent());
    // The zero box counts as content: a match spanning x 10 to 30 gives a width of 30, not 20.
    // With nothing to match, the size is just _sizeOffset.
    Engine::Bounds box(Engine::Vector3(0.0f), Engine::Vector3(0.0f));
    for (const Engine::RectTransform* each : _objectsToMatch)
        if (each) box.Encapsulate(UICalculations::CalculateRelativeUIBounds(parent, each, _snapToLabelContent, true));
    const Engine::Vector3 size = box.size();
    // Axis 0 is the width and axis 1 the height.
    if (_matchWidth) _rectTransform->SetSizeWithCurrentAnchors(0, size.x + _sizeOffset.x);
    if (_matchHeight) _rectTransform->SetSizeWithCurrentAnchors(1, size.y + _sizeOffset.y);
}

std::unique_ptr<Engine::Component> MatchRectBounds::Clone() const {
    return std::unique_ptr<Engine::Component>(new MatchRectBounds(*this));
}

void MatchRectBounds::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _rectTransform = map.Map(_rectTransform);
    // Taken by reference, so the mapped pointer is written back into the list.
    for (Engine::RectTransform*& each : _objectsToMatch)
        each = map.Map(each);
}

void MatchRectBounds::Reflect(Engine::TypeBuilder<MatchRectBounds>& t) {
    t.Name("MatchRectBounds")
        .Base<Engine::Behaviour>()
        .Field("_rectTransform", &MatchRectBounds::_rectTransform)
        .Field("_objectsToMatch", &MatchRectBounds::_objectsToMatch)
        .Field("_sizeOffset", &MatchRectBounds::_sizeOffset)
        .Field("_matchWidth", &MatchRectBounds::_matchWidth)
        .Field("_matchHeight", &MatchRectBounds::_matchHeight)
        .Field("_snapToLabelContent", &MatchRectBounds::_snapToLabelContent);
}

} // namespace Vellgate::UI::Core
