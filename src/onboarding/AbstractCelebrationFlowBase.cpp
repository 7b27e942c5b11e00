/*
 * Makes a celebration flow's two sounds and plays them. The first OnEnable calls FirstActivation,
 * which creates them, and DoStart plays those that exist, so a flow started before it was enabled
 * stays silent.
 */
#include "onboarding/AbstractCelebrationFlowBase.h"

#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::Onboarding {

AbstractCelebrationFlowBase::AbstractCelebrationFlowBase() = default;

// _activated begins as false in the copy, so it makes its own sounds on its first OnEnable.
AbstractCelebrationFlowBase::AbstractCelebrationFlowBase(const AbstractCelebrationFlowBase& other)
    : FlowBase<PresentationObject>(other), _baseColor(other._baseColor), _stingerAudio(other._stingerAudio),
      _startAudio(other._startAudio) {}

AbstractCelebrationFlowBase::~AbstractCelebrationFlowBase() = default;

void AbstractCelebrationFlowBase::OnEnable() {
    if (_activated) return;
    _activated = true;
    FirstActivation();
}

std::unique_ptr<UI::Core::IUISound> AbstractCelebrationFlowBase::CreateSound(const std::string& definition) {
    if (definition.empty() || !UI::Core::ViewServices::installed()) return nullptr;
    try {
        return UI::Core::View::system().CreateSound(definition);
    } catch (const std::exception&) {
        // A sound that cannot be made counts as a missing one; DoStart skips the null.
        return nullptr;
    }
}

void AbstractCelebrationFlowBase::FirstActivation() {
    _startAudioInstance = CreateSound(_startAudio);
    _stingerAudioInstance = CreateSound(_stingerAudio);
}

void AbstractCelebrationFlowBase::Init(std::shared_ptr<PresentationObject> payload) { _payload = std::move(payload); }

void AbstractCelebrationFlowBase::DoStart() {
    if (_startAudioInstance) _startAudioInstance->Play();
    if (_stingerAudioInstance) _stingerAudioInstance->Play();
}

// The co_return is what makes this a coroutine, one that finishes without waiting.
Engine::Routine AbstractCelebrationFlowBase::Flow() { co_return; }

} // namespace Vellgate::Onboarding
