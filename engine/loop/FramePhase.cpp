/*
 * Turns a phase into its name with a switch that holds no state and returns string literals, so
 * the pointer stays valid for the whole run.
 */
#include "engine/loop/FramePhase.h"

namespace Engine {

const char* FramePhaseName(FramePhase phase) {
    switch (phase) {
    case FramePhase::Begin:
        return "Begin";
    case FramePhase::PlatformEvents:
        return "PlatformEvents";
    case FramePhase::Physics:
        return "Physics";
    case FramePhase::PointerEvents:
        return "PointerEvents";
    case FramePhase::Update:
        return "Update";
    case FramePhase::Routines:
        return "Routines";
    case FramePhase::Tweens:
        return "Tweens";
    case FramePhase::Animation:
        return "Animation";
    case FramePhase::LateUpdate:
        return "LateUpdate";
    case FramePhase::Layout:
        return "Layout";
    case FramePhase::Render:
        return "Render";
    case FramePhase::EndOfFrame:
        return "EndOfFrame";
    }
    // Catches numbers that are no phase, such as the 0 that FrameLoop::currentPhase() gives
    // between frames, when cast to FramePhase.
    return "Unknown";
}

} // namespace Engine
