#pragma once
// Puts random clips of designer lists into the slots of an override
// controller, the way the runner's and the menu characters' animations vary
// their moves. An empty list is designer data, not a new fault at every
// move: it is logged once per list and the slot keeps its clip.

#include "engine/animation/AnimatorController.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AnimatorOverrideController;
class Object;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Rendering {

class RandomClipPicker {
public:
    using ClipRef = std::shared_ptr<const Engine::AnimatorController::Clip>;
    using ClipList = std::vector<ClipRef>;

    // False when nothing was put in (no override, or an empty list).
    bool Pick(Engine::AnimatorOverrideController* animatorOverride, const char* slot, const ClipList& clips,
              const char* listName, const Core::Logging::Log& log, const Engine::Object* context);
    // True the first time a key is asked for: one log per kind of fault.
    bool FirstTime(const std::string& key);

private:
    std::vector<std::string> _logged;
};

} // namespace Vellgate::Rendering
