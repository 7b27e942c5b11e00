#pragma once
// A single-frame step that moves UI transforms under a target parent,
// keeping their world positions, and records each one's parent and sibling
// index (all of them before any moves, so siblings come back in their
// order). Transforms unset or destroyed are skipped. Restore moves those
// that still exist back under their recorded parents (world position kept)
// at their recorded sibling indices, in recording order; the record stays.
// A transform whose recorded parent was destroyed stays where it is and an
// error is logged. Setup first puts back what an earlier play recorded.

#include "engine/scene/Handle.h"
#include "onboarding/SingleFrameSequence.h"

#include <memory>
#include <vector>

namespace Engine {
class RectTransform;
class Transform;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Onboarding {

class ChangeParentSequence : public SingleFrameSequence {
public:
    ChangeParentSequence(Engine::RectTransform* targetParent, const std::vector<Engine::RectTransform*>& transforms);
    void Setup(UI::Core::OnboardingReferences* references) override;
    void RunAction() override;
    void Restore();
    Engine::RectTransform* targetParent() const;

private:
    struct Record {
        Engine::Handle<Engine::Transform> transform;
        Engine::Handle<Engine::Transform> parent;
        int siblingIndex;
    };

    Engine::Handle<Engine::RectTransform> _targetParent;
    std::vector<Engine::Handle<Engine::Transform>> _transforms;
    std::vector<Record> _originalParents;
    std::shared_ptr<Core::Logging::Log> _log;
};

} // namespace Vellgate::Onboarding
