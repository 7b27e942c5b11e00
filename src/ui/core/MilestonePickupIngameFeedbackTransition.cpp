/*
 * Plays a milestone reward banner by passing its references, and this object as the timing
 * settings, to an animator obtained from the milestone manager. Validate must come first, because
 * it stores the references that Animate and CancelAnimation read. Animate finds the manager
 * through a provider shared by the whole class and keeps the animator for Pause, Resume and
 * CancelAnimation. When no animator can be had, Animate completes the showing itself.
 */
#include "ui/core/MilestonePickupIngameFeedbackTransition.h"

#include "analytics/AnalyticsRuntime.h"
#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/platform/CrashReporter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "level/IMilestoneManager.h"
#include "ui/core/InGameFeedbackBase.h"
#include "ui/core/MilestoneIngameFeedbackReferences.h"
#include "ui/run/IMilestoneFeedbackAnimator.h"

namespace Vellgate::UI::Core {

namespace {

// A function-local static is built on first use, so it does not depend on the order in which other
// globals are initialized. It is empty until InitializeType fills it.
MilestonePickupIngameFeedbackTransition::MilestoneManagerProvider& ManagerProvider() {
    static MilestonePickupIngameFeedbackTransition::MilestoneManagerProvider provider;
    return provider;
}

const std::shared_ptr<Vellgate::Core::Logging::Log>& TransitionLog() {
    static const std::shared_ptr<Vellgate::Core::Logging::Log> instance =
        Vellgate::Core::Logging::Log::Create("MilestonePickupIngameFeedbackTransition");
    return instance;
}

} // namespace

// A transition that has already found its manager keeps it; a new provider reaches only those
// whose _milestoneManager is still null.
void MilestonePickupIngameFeedbackTransition::InitializeType(MilestoneManagerProvider milestoneManagerProvider) {
    ManagerProvider() = std::move(milestoneManagerProvider);
}

void MilestonePickupIngameFeedbackTransition::ResetForTests() { ManagerProvider() = nullptr; }

bool MilestonePickupIngameFeedbackTransition::Validate(Engine::RectTransform& rectTransform) {
    Engine::SceneObject* object = rectTransform.sceneObject();
    // Stored even when the check below fails, so an object without the component leaves an empty
    // handle behind.
    _references = object->GetComponent<MilestoneIngameFeedbackReferences>();
    return object->GetComponent<InGameFeedbackBase>() && _references.get();
}

void MilestonePickupIngameFeedbackTransition::Animate(Engine::RectTransform& rectTransform,
                                                      std::function<void()> readyForNext,
                                                      std::function<void()> finished, bool forward) {
    // Looked up lazily and tried again on each call while it is null, so the provider may be set,
    // or begin to return a manager, after this object was made.
    if (!_milestoneManager && ManagerProvider()) _milestoneManager = ManagerProvider()();
    if (!forward) return;
    // Fetched anew for every showing, so a changed or vanished animator is noticed here, and Pause
    // and Resume then act on the current one.
    _animator = _milestoneManager ? _milestoneManager->GetFeedbackAnimator() : nullptr;
    MilestoneIngameFeedbackReferences* references = _references.get();
    if (!_animator || !references) {
        // Nothing plays the banner: the reward is paid now, not lost.
        if (references) Call(references->onPayoutLoot());
        Call(finished);
        Call(readyForNext);
        return;
    }
    // Ends whatever the animator was still playing before it takes these references.
    _animator->Stop();
    // The callback can run after the view is destroyed, so it holds a handle and checks it, not a
    // raw pointer. Both reports are made even if the object is gone.
    Engine::Handle<Engine::SceneObject> view = rectTransform.sceneObject();
    _animator->Start(*references, *this,
                     [view, finished = std::move(finished), readyForNext = std::move(readyForNext)] {
                         if (Engine::SceneObject* object = view.get()) object->SetActive(true);
                         Call(finished);
                         Call(readyForNext);
                     });
}

void MilestonePickupIngameFeedbackTransition::Pause() {
    if (!_animator) {
        TransitionLog()->Error(AnimatorMissingMessage);
        if (const auto reporter = Analytics::AnalyticsRuntime::instance().crashReporter())
            reporter->RecordNonFatal(AnimatorMissingMessage);
        return;
    }
    _animator->Pause();
}

void MilestonePickupIngameFeedbackTransition::Resume() {
    // Unlike Pause, a missing animator is passed over silently here.
    if (_animator) _animator->Resume();
}

void MilestonePickupIngameFeedbackTransition::CancelAnimation() {
    // Both are needed: before the first showing there is no animator, and the references may have
    // been destroyed since Validate.
    if (MilestoneIngameFeedbackReferences* references = _references.get(); _animator && references)
        _animator->Cancel(*references);
}

void MilestonePickupIngameFeedbackTransition::SkipTransition(Engine::RectTransform&) {
    throw Engine::NotSupportedError();
}
void MilestonePickupIngameFeedbackTransition::GoToStart(Engine::RectTransform&) { throw Engine::NotSupportedError(); }
void MilestonePickupIngameFeedbackTransition::GoToEnd(Engine::RectTransform&) { throw Engine::NotSupportedError(); }

void MilestonePickupIngameFeedbackTransition::Reflect(Engine::TypeBuilder<MilestonePickupIngameFeedbackTransition>& t) {
    t.Name("MilestonePickupIngameFeedbackTransition")
        .Base<BaseTransition>()
        .Field("_slideUpDuration", &MilestonePickupIngameFeedbackTransition::_slideUpDuration)
        .Field("_expandDuration", &MilestonePickupIngameFeedbackTransition::_expandDuration)
        .Field("_collapseDuration", &MilestonePickupIngameFeedbackTransition::_collapseDuration)
        .Field("_expandAndCollapseOutDuration", &MilestonePickupIngameFeedbackTransition::_expandAndCollapseOutDuration)
        .Field("_vaultDisplayHideDelay", &MilestonePickupIngameFeedbackTransition::_vaultDisplayHideDelay)
        .Field("_movingIconSpeed", &MilestonePickupIngameFeedbackTransition::_movingIconSpeed);
}

} // namespace Vellgate::UI::Core
