#pragma once
// One row of a dynamic scroll content: the children at one vertical place,
// the tallest of their heights, and the active state last written to them.
// A child with exactly one child of its own keeps its frame (and its place
// in the layout) and only its inner content is switched.

#include "engine/scene/Handle.h"

#include <optional>
#include <vector>

namespace Engine {
class RectTransform;
class ScrollRect;
} // namespace Engine

namespace Vellgate::UI::Core {

class BlockData {
public:
    BlockData(Engine::ScrollRect* scrollRect, Engine::RectTransform* content);

    float maxSize = 0.0f;
    std::vector<int> indeces;

    void SetActive(bool active);
    const std::optional<bool>& active() const { return _active; }

private:
    std::optional<bool> _active;
    Engine::Handle<Engine::ScrollRect> _scrollRect;
    Engine::Handle<Engine::RectTransform> _content;
};

} // namespace Vellgate::UI::Core
