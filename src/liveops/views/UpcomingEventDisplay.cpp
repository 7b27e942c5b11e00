/*
 * Fills one event card of the hub and keeps its countdown laid out. Init is the entry point: it
 * stores the event and the callback, writes title and look, subscribes to the countdown and sets
 * its end, then leaves a first alignment for the next frame. Afterwards the countdown drives the
 * card, an update realigning it when the text length changes and the finish calling the stored
 * callback. OnDestroy clears a shared flag that the delayed alignment checks before it touches the
 * card.
 */
#include "liveops/views/UpcomingEventDisplay.h"

#include "core/timing/Timer.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "liveops/events/IEvent.h"
#include "localization/IStrings.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/Countdown.h"
#include "ui/core/SetGradientColor.h"
#include "ui/core/SetGraphicColor.h"

namespace Vellgate::LiveOps::Views {

void ApplyEventCardLook(const Events::IEvent& event, Engine::Image* background, UI::Core::SetGradientColor* gradient,
                        UI::Core::SetGraphicColor* highlight) {
    if (background) background->setSprite(event.cardImage());
    if (gradient) {
        gradient->setColorA(event.topGradientColor());
        gradient->setColorB(event.bottomGradientColor());
    }
    if (highlight) highlight->setColor(event.highlightColor());
}

UpcomingEventDisplay::UpcomingEventDisplay() : _alive(std::make_shared<bool>(true)) {}

// The copy gets its own alive flag: with a shared one, destroying the template would also stop the
// copy's pending alignment. Event, callback and subscriptions start empty, so a copy needs its own
// Init.
UpcomingEventDisplay::UpcomingEventDisplay(const UpcomingEventDisplay& o)
    : Engine::Behaviour(o), _titleLabel(o._titleLabel), _eventBackgroundImage(o._eventBackgroundImage),
      _backgroundGradientSetter(o._backgroundGradientSetter), _highlightColorSetter(o._highlightColorSetter),
      _countdown(o._countdown), _countdownRootLayout(o._countdownRootLayout), _countdownLayout(o._countdownLayout),
      _countdownLabel(o._countdownLabel), _alive(std::make_shared<bool>(true)) {}

UpcomingEventDisplay::~UpcomingEventDisplay() = default;

void UpcomingEventDisplay::OnDestroy() {
    *_alive = false;
    // Both handlers capture this, so the subscriptions are given up here and not left to the
    // destructor.
    _countdownUpdated = {};
    _countdownFinished = {};
    Engine::Behaviour::OnDestroy();
}

void UpcomingEventDisplay::Init(Events::IEvent* event, const Localization::IStrings& strings,
                                std::function<void()> onEventActivate) {
    // A null event replaces just these two values; title, look and countdown keep what they had.
    _event = event;
    _onEventActivate = std::move(onEventActivate);
    if (!event) return;
    // A title key with no string gives an empty title.
    if (_titleLabel) _titleLabel->setText(strings.Get(event->titleKey()).value_or(std::string()));
    ApplyEventCardLook(*event, _eventBackgroundImage, _backgroundGradientSetter, _highlightColorSetter);
    if (_countdown) {
        _countdownUpdated = _countdown->onUpdated().Subscribe([this] { OnCountdownUpdated(); });
        // The callback is copied to a local first, so the function being run outlives the card and
        // its _onEventActivate.
        _countdownFinished = _countdown->onFinished().Subscribe([this] {
            // The callback rebuilds the hub, which destroys this card.
            if (std::function<void()> activate = _onEventActivate) activate();
        });
        const std::optional<Core::Util::TimePeriod> coming = event->GetUpcomingPeriod();
        _countdown->setEnd(coming ? coming->start() : Engine::DateTime::MinValue);
    }
    // Two cases are covered on the next frame: lock() gives null once the card is deleted, and the
    // flag reads false when OnDestroy has run but the object still exists.
    std::weak_ptr<bool> alive = _alive;
    Vellgate::Core::Timing::Timer::ExecuteNextFrame([alive, this] {
        const std::shared_ptr<bool> token = alive.lock();
        if (token && *token) AlignCountdown();
    });
}

void UpcomingEventDisplay::AlignCountdown() {
    // Keep this order, so that the root layout aligns on what the inner one has already placed.
    if (_countdownLayout) _countdownLayout->Align();
    if (_countdownRootLayout) _countdownRootLayout->Align();
}

void UpcomingEventDisplay::OnCountdownUpdated() {
    if (!_countdownLabel) return;
    const std::size_t length = _countdownLabel->text().size();
    // Realigns on a change of length alone: "10:00" to "9:59" goes from 5 to 4 and aligns, "9:59"
    // to "9:58" does not.
    if (length == _lastCountdownLength) return;
    _lastCountdownLength = length;
    AlignCountdown();
}

void UpcomingEventDisplay::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // The copied pointers still name the template's objects until they are mapped here. A new
    // designer field belongs in the copy constructor, here and in Reflect.
    _titleLabel = map.Map(_titleLabel);
    _eventBackgroundImage = map.Map(_eventBackgroundImage);
    _backgroundGradientSetter = map.Map(_backgroundGradientSetter);
    _highlightColorSetter = map.Map(_highlightColorSetter);
    _countdown = map.Map(_countdown);
    _countdownRootLayout = map.Map(_countdownRootLayout);
    _countdownLayout = map.Map(_countdownLayout);
    _countdownLabel = map.Map(_countdownLabel);
}

void UpcomingEventDisplay::Reflect(Engine::TypeBuilder<UpcomingEventDisplay>& t) {
    using D = UpcomingEventDisplay;
    t.Name("UpcomingEventDisplay")
        .Base<Engine::Behaviour>()
        .Field("_titleLabel", &D::_titleLabel)
        .Field("_eventBackgroundImage", &D::_eventBackgroundImage)
        .Field("_backgroundGradientSetter", &D::_backgroundGradientSetter)
        .Field("_highlightColorSetter", &D::_highlightColorSetter)
        .Field("_countdown", &D::_countdown)
        .Field("_countdownRootLayout", &D::_countdownRootLayout)
        .Field("_countdownLayout", &D::_countdownLayout)
        .Field("_countdownLabel", &D::_countdownLabel);
}

} // namespace Vellgate::LiveOps::Views
