/*
 * Looks entries up by walking the lists in order, so the first of several with the same name or
 * hash wins, and computes that hash.
 */
#include "engine/animation/AnimatorController.h"

namespace Engine {

const AnimatorController::Clip* AnimatorController::FindClip(const std::string& clipName) const {
    for (const auto& clip : clips)
        if (clip && clip->name == clipName) return clip.get();
    return nullptr;
}

const AnimatorController::State* AnimatorController::FindState(const std::string& stateName) const {
    for (const State& state : states)
        if (state.name == stateName) return &state;
    return nullptr;
}

const AnimatorController::Parameter* AnimatorController::FindParameter(int nameHash) const {
    for (const Parameter& parameter : parameters)
        if (parameter.nameHash() == nameHash) return &parameter;
    return nullptr;
}

int AnimatorController::StringToHash(const std::string& value) {
    std::uint32_t hash = 2166136261u;
    // Bytes are taken unsigned, so names beyond ASCII hash alike whatever the sign of char. "a"
    // gives 0xE40C292C, returned as -468965076.
    for (unsigned char c : value) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

} // namespace Engine
