#pragma once
// The attempts area of a challenge (the event popup, the challenge
// game-over screen). With a free attempt left: the attempts icon, the
// attempts left highlighted ("1"), the maximum ("/3") and
// "ChallengePopupAttempts". Without: the clock and the countdown to the
// event's nextAttemptsRefresh with "ChallengePopupNewAttempts"; when that
// countdown finishes the area is set again and onAttemptsRegained raised.
// The layout is re-aligned when the highlighted text changes length.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
class CloneMap;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::LiveOps::Events {
class IChallengeEvent;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class Countdown;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu::Challenges {

class ChallengeAttemptsUIHandler : public Engine::Behaviour {
public:
    ChallengeAttemptsUIHandler() = default;
    // A copy (an instantiated template) takes the designer data only.
    ChallengeAttemptsUIHandler(const ChallengeAttemptsUIHandler& other);

    // Designer data.
    Core::Countdown* _attemptsCountdown = nullptr;
    Engine::SceneObject* _newAttemptsClock = nullptr;
    Engine::SceneObject* _attemptsIcon = nullptr;
    Engine::Label* _maxAttemptsText = nullptr;
    Engine::Label* _highlightedAttemptsText = nullptr;
    Engine::Label* _attemptsText = nullptr;
    Core::BaseLayout* _attemptsAlign = nullptr;

    void SetAttemptArea(std::shared_ptr<LiveOps::Events::IChallengeEvent> challengeEvent);
    Engine::EventView<> onAttemptsRegained() { return _onAttemptsRegained.view(); }

    static void InitializeType(Engine::Provider<Localization::IStrings> strings);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ChallengeAttemptsUIHandler>& t);

protected:
    void OnDisable() override;

private:
    void CheckAlignment();

    std::shared_ptr<LiveOps::Events::IChallengeEvent> _challengeEvent;
    int _oldLabelLength = 0;
    Engine::Event<> _onAttemptsRegained;
    Engine::Subscription _countdownFinished;
    Engine::Subscription _countdownUpdated;
};

} // namespace Vellgate::UI::Menu::Challenges
