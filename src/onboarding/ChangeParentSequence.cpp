/*
 * Reparents a set of transforms and can put them back. RunAction fills _originalParents in one
 * pass and moves the transforms in a second, and Restore replays those records. Handles are used
 * throughout, so objects destroyed between the calls read as null.
 */
#include "onboarding/ChangeParentSequence.h"

#include "core/logging/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Vellgate::Onboarding {

ChangeParentSequence::ChangeParentSequence(Engine::RectTransform* targetParent,
                                           const std::vector<Engine::RectTransform*>& transforms)
    : _targetParent(targetParent), _log(Core::Logging::Log::Create("ChangeParentSequence")) {
    for (Engine::RectTransform* transform : transforms)
        _transforms.emplace_back(transform);
}

Engine::RectTransform* ChangeParentSequence::targetParent() const { return _targetParent.get(); }

void ChangeParentSequence::Setup(UI::Core::OnboardingReferences*) {
    // Has to precede the clear, since Restore works from these records.
    Restore();
    _originalParents.clear();
}

void ChangeParentSequence::RunAction() {
    // Every place is recorded before anything moves: siblings moved one by
    // one would otherwise record indices shifted by those moved before them
    // and come back in another order.
    _originalParents.clear();
    for (const auto& handle : _transforms)
        if (Engine::Transform* transform = handle.get())
            _originalParents.push_back({handle, transform->parent(), transform->siblingIndex()});
    for (const Record& record : _originalParents)
        record.transform->SetParent(_targetParent.get(), true);
}

void ChangeParentSequence::Restore() {
    for (const Record& record : _originalParents) {
        Engine::Transform* transform = record.transform.get();
        if (!transform) continue;
        // Assigned but null means the parent was destroyed. A transform that never had a parent
        // has an unassigned handle and goes back to having none.
        if (record.parent.assigned() && !record.parent) {
            _log->Error("The former parent of " + transform->sceneObject()->name() + " is gone; it stays where it is.",
                        transform->sceneObject());
            continue;
        }
        transform->SetParent(record.parent.get(), true);
        // With A and B taken in that order from A, B, C, only C remains: A at 0 gives A, C, then B
        // at 1 gives A, B, C.
        transform->SetSiblingIndex(record.siblingIndex);
    }
}

} // namespace Vellgate::Onboarding
