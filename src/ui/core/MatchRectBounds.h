#pragma once
// Sizes one UI rectangle to the combined bounds of others (a background
// behind a group of labels and icons). MatchBounds starts from an empty box
// at the origin of the rectangle's parent, so the origin is always inside,
// grows it by each matched rectangle and its descendants, and sets the
// width and height (each when asked) to the box plus _sizeOffset, keeping
// anchors and position.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class MatchRectBounds : public Engine::Behaviour {
public:
    Engine::RectTransform* _rectTransform = nullptr;
    std::vector<Engine::RectTransform*> _objectsToMatch;
    Engine::Vector2 _sizeOffset{0.0f};
    bool _matchWidth = true;
    bool _matchHeight = true;
    bool _snapToLabelContent = false;

    void MatchBounds();

    static void Reflect(Engine::TypeBuilder<MatchRectBounds>& t);
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vellgate::UI::Core
