#pragma once
// Receives the opening clip's animation events on the piggy-bank model:
// the clip calls TriggerOpenedEvent and TriggerOpeningEndedEvent (by those
// function names, through the animator on the same object), which raise
// piggyBankOpened and piggyBankOpeningEnded.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Onboarding {

class PiggyBankCelebrationAnimationEvents : public Engine::Behaviour {
public:
    static constexpr const char* OpenedEvent = "TriggerOpenedEvent";
    static constexpr const char* OpeningEndedEvent = "TriggerOpeningEndedEvent";

    PiggyBankCelebrationAnimationEvents() = default;
    PiggyBankCelebrationAnimationEvents(const PiggyBankCelebrationAnimationEvents& other) : Engine::Behaviour(other) {}

    Engine::EventView<> piggyBankOpened() { return _opened.view(); }
    Engine::EventView<> piggyBankOpeningEnded() { return _openingEnded.view(); }
    void TriggerOpenedEvent() { _opened.Publish(); }
    void TriggerOpeningEndedEvent() { _openingEnded.Publish(); }

    static void Reflect(Engine::TypeBuilder<PiggyBankCelebrationAnimationEvents>& t);

protected:
    void Awake() override;

private:
    Engine::Event<> _opened;
    Engine::Event<> _openingEnded;
    Engine::Subscription _clipEvents;
};

} // namespace Vellgate::Onboarding
