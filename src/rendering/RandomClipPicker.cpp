/*
 * Puts a random clip from a list into a slot of an override controller, reporting an empty list
 * once per list name.
 */
#include "rendering/RandomClipPicker.h"

#include "core/logging/Log.h"
#include "core/util/CollectionExtensions.h"
#include "engine/animation/AnimatorOverrideController.h"

#include <algorithm>

namespace Vellgate::Rendering {

// Remembers the key as a side effect, so only the first call with it returns true.
bool RandomClipPicker::FirstTime(const std::string& key) {
    if (std::find(_logged.begin(), _logged.end(), key) != _logged.end()) return false;
    _logged.push_back(key);
    return true;
}

bool RandomClipPicker::Pick(Engine::AnimatorOverrideController* animatorOverride, const char* slot,
                            const ClipList& clips, const char* listName, const Core::Logging::Log& log,
                            const Engine::Object* context) {
    ClipRef clip;
    if (!Core::Util::CollectionExtensions::TryGetRandomElement(clips, clip)) {
        if (FirstTime(listName)) log.Error(std::string("Source sequence has no elements: ") + listName, context);
        return false;
    }
    // Fails without a log, unlike an empty list: the controller is unset or the chosen entry holds
    // no clip, and the slot keeps what it had.
    if (!animatorOverride || !clip) return false;
    animatorOverride->SetClip(slot, clip);
    return true;
}

} // namespace Vellgate::Rendering
