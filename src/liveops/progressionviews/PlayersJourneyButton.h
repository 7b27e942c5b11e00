#pragma once
// The main page's journey button: a tap on _button opens the journey popup
// (the popup registry's playersJourneyPopup) without payload. Without a
// bound journey popup the tap does nothing.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::ProgressionViews {

class PlayersJourneyButton : public Engine::Behaviour {
public:
    PlayersJourneyButton() = default;
    // A copy (an instantiated template) takes the designer data only.
    PlayersJourneyButton(const PlayersJourneyButton& other) : Engine::Behaviour(other), _button(other._button) {}

    Engine::Button* _button = nullptr;

    void OnClicked();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PlayersJourneyButton>& t);

protected:
    void Awake() override;

private:
    Engine::Subscription _clicked;
};

} // namespace Vellgate::LiveOps::ProgressionViews
