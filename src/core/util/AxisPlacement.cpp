#include "core/util/AxisPlacement.h"

#include "engine/scene/Transform.h"

namespace Vellgate::Core::Util {

void AxisPlacement::Align() {
    Engine::Transform* parent = transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        Engine::Transform* child = parent->GetChild(i);
        Engine::Vector3 position = child->localPosition();
        position[static_cast<int>(_selectedAxis)] = _spacing * static_cast<float>(i);
        child->setLocalPosition(position);
    }
}

void AxisPlacement::Reset() {
    Engine::Transform* parent = transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        parent->GetChild(i)->setLocalPosition(Engine::Vector3(0.0f));
    }
}

} // namespace Vellgate::Core::Util
