/*
 * Sets the visible length of an obstacle by switching its prebuilt parts on and off; nothing is
 * created or destroyed. OnCloned makes a copy refer to its own parts, which SetCompoundCount on
 * that copy depends on.
 */
#include "interactables/CompoundObstacle.h"

#include "core/logging/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::Interactables {

const std::shared_ptr<Core::Logging::Log> CompoundObstacle::_log = Core::Logging::Log::Create("CompoundObstacle");

void CompoundObstacle::SetCompoundCount(int count, bool uniqueFront) {
    const int available = static_cast<int>(_appendages.size());
    if (count < 0 || count > available) {
        _log->Error(Engine::Format("Attempting to activate {0} appendages on an obstacle that only has {1} appendages",
                                   count, available));
        return;
    }
    if (_uniqueFront) _uniqueFront->SetActive(uniqueFront);
    // Each non-null appendage is set either way, so a shorter count hides what a longer one
    // showed. With 4 appendages, a count of 3 and the unique front, 1 and 2 show while 0 and 3 are
    // hidden.
    for (int i = 0; i < available; ++i)
        if (_appendages[static_cast<std::size_t>(i)])
            _appendages[static_cast<std::size_t>(i)]->SetActive(i < count && !(i == 0 && uniqueFront));
}

void CompoundObstacle::OnCloned(const Engine::CloneMap& map) {
    Obstacle::OnCloned(map);
    // Without this mapping a copy would switch the template's parts.
    _uniqueFront = map.Map(_uniqueFront);
    for (Engine::SceneObject*& appendage : _appendages)
        appendage = map.Map(appendage);
}

void CompoundObstacle::Reflect(Engine::TypeBuilder<CompoundObstacle>& t) {
    t.Name("CompoundObstacle")
        .Base<Obstacle>()
        .Field("_uniqueFront", &CompoundObstacle::_uniqueFront)
        .Field("_appendages", &CompoundObstacle::_appendages);
}

} // namespace Vellgate::Interactables
