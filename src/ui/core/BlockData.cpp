#include "ui/core/BlockData.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Vellgate::UI::Core {

BlockData::BlockData(Engine::ScrollRect* scrollRect, Engine::RectTransform* content)
    : _scrollRect(scrollRect), _content(content) {}

void BlockData::SetActive(bool active) {
    if (_active && *_active == active) return;
    _active = active;
    Engine::RectTransform* content = _content.get();
    if (!content) return;
    for (int index : indeces) {
        if (index < 0 || index >= content->childCount()) continue;
        Engine::Transform* child = content->GetChild(index);
        Engine::Transform* target = child->childCount() == 1 ? child->GetChild(0) : child;
        target->sceneObject()->SetActive(active);
    }
}

} // namespace Vellgate::UI::Core
