#pragma once
// One event of the coming days in the event hub: its title, card art,
// gradient and highlight, and a countdown to the start of its coming
// period (to the smallest date-time when it has none). When the countdown
// finishes the card calls the activation callback it was given (the hub
// rebuilds, and the event shows among the running ones).

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <memory>

namespace Engine {
class CloneMap;
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::LiveOps::Events {
class IEvent;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class Countdown;
class SetGradientColor;
class SetGraphicColor;
} // namespace Vellgate::UI::Core

namespace Vellgate::LiveOps::Views {

// An event card's look from the event: its card art, its gradient and its
// highlight colour (each part only when the card has it).
void ApplyEventCardLook(const Events::IEvent& event, Engine::Image* background, UI::Core::SetGradientColor* gradient,
                        UI::Core::SetGraphicColor* highlight);

class UpcomingEventDisplay : public Engine::Behaviour {
public:
    UpcomingEventDisplay();
    // A copy (an instantiated template) takes the designer data only.
    UpcomingEventDisplay(const UpcomingEventDisplay& other);
    ~UpcomingEventDisplay() override;

    // Designer data.
    Engine::Label* _titleLabel = nullptr;
    Engine::Image* _eventBackgroundImage = nullptr;
    UI::Core::SetGradientColor* _backgroundGradientSetter = nullptr;
    UI::Core::SetGraphicColor* _highlightColorSetter = nullptr;
    UI::Core::Countdown* _countdown = nullptr;
    UI::Core::BaseLayout* _countdownRootLayout = nullptr;
    UI::Core::BaseLayout* _countdownLayout = nullptr;
    Engine::Label* _countdownLabel = nullptr;

    void Init(Events::IEvent* event, const Localization::IStrings& strings, std::function<void()> onEventActivate);
    Events::IEvent* event() const { return _event; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<UpcomingEventDisplay>& t);

protected:
    void OnDestroy() override;

private:
    void OnCountdownUpdated();
    void AlignCountdown();

    Events::IEvent* _event = nullptr;
    std::function<void()> _onEventActivate;
    std::size_t _lastCountdownLength = 0;
    std::shared_ptr<bool> _alive;
    Engine::Subscription _countdownUpdated;
    Engine::Subscription _countdownFinished;
};

} // namespace Vellgate::LiveOps::Views
