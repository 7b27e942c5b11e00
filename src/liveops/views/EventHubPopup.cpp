/*
 * Builds the event hub's column of headers and cards from the hub's current events, and tears it
 * down whenever the popup hides or loses focus. Loaded resolves the services, Showing or
 * GainedFocus builds, and a card whose event expires calls back to rebuild the whole column. The
 * saved last-shown time links one showing to the next: an event that began after it gets an
 * appearance effect. Delayed work runs on the global timer, so it checks that its target still
 * exists before touching it.
 */
#include "liveops/views/EventHubPopup.h"

#include "core/timing/Timer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "liveops/events/ChangeableEventHubSaveData.h"
#include "liveops/events/IBonusEvent.h"
#include "liveops/events/IChallengeEvent.h"
#include "liveops/events/IEventHub.h"
#include "liveops/views/ActiveEventDisplay.h"
#include "liveops/views/UpcomingEventDisplay.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/ISaveGame.h"
#include "shop/views/GroupHeader.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/IUISystem.h"
#include "ui/core/ViewServices.h"
#include "ui/presentation/assignees/CrewPageParts.h"

namespace Vellgate::LiveOps::Views {

namespace {
struct HubSources {
    Engine::Provider<Events::IEventHub> eventHub;
    Engine::Provider<Online::IDateTimeProvider> dateTimeProvider;
    Engine::Provider<Persistence::Save::ISaveGame> saveGame;
};
HubSources& Sources() {
    static HubSources sources;
    return sources;
}
// An unset provider gives null, just as a provider without a service may, so callers have one case
// to test.
template <class T>
std::shared_ptr<T> ResolveFrom(const Engine::Provider<T>& provider) {
    return provider ? provider() : nullptr;
}
} // namespace

EventHubPopup::EventHubPopup() : _alive(std::make_shared<bool>(true)) {}

// The copy gets its own life token, so destroying one popup does not switch off the other's
// pending layout pass. Built cards, headers and resolved services are not taken over; Loaded and
// BuildContent supply them.
EventHubPopup::EventHubPopup(const EventHubPopup& o)
    : UI::Core::Popup(o), _upcomingLengthInDays(o._upcomingLengthInDays), _contentLayout(o._contentLayout),
      _scrollRect(o._scrollRect), _unlockEffect(o._unlockEffect), _activeEventDisplay(o._activeEventDisplay),
      _upcomingEventDisplay(o._upcomingEventDisplay), _groupHeader(o._groupHeader),
      _alive(std::make_shared<bool>(true)) {}

EventHubPopup::~EventHubPopup() = default;

void EventHubPopup::InitializeType(Engine::Provider<Events::IEventHub> eventHub,
                                   Engine::Provider<Online::IDateTimeProvider> dateTimeProvider,
                                   Engine::Provider<Persistence::Save::ISaveGame> saveGame) {
    Sources() = {std::move(eventHub), std::move(dateTimeProvider), std::move(saveGame)};
}

void EventHubPopup::ResetTypeForTests() { Sources() = {}; }

// The services are held from here on, so a later InitializeType reaches this popup at its next
// Loaded.
void EventHubPopup::Loaded() {
    UI::Core::Popup::Loaded();
    _hub = ResolveFrom(Sources().eventHub);
    _dateTimeProvider = ResolveFrom(Sources().dateTimeProvider);
    _saveGame = ResolveFrom(Sources().saveGame);
    if (_scrollRect && _contentLayout) {
        _scrollRect->setContent(Engine::RectTransform::Of(_contentLayout->sceneObject()));
        _scrollRect->setHorizontal(false);
    }
}

void EventHubPopup::Showing() {
    UI::Core::Popup::Showing();
    // Built before the time is written: events begun since the last
    // showing play their appearance effect.
    BuildContent(true);
    WriteLastShownTime();
    WriteSeenCount();
}

void EventHubPopup::Showed() {
    UI::Core::Popup::Showed();
    for (ActiveEventDisplay* card : _activeCards)
        card->Showed();
}

// The time is written again on hiding so that events begun while the hub was open do not count as
// new next time. Opened at 10:00 and hidden at 10:20, the hub treats an event from 10:10 as
// already shown at the next opening.
void EventHubPopup::Hid() {
    UI::Core::Popup::Hid();
    DestroyContent();
    WriteLastShownTime();
}

void EventHubPopup::LostFocus() {
    UI::Core::Popup::LostFocus();
    DestroyContent();
}

// Relies on LostFocus having emptied the column, since BuildContent does not clear it. The scroll
// position is not reset to the top here.
void EventHubPopup::GainedFocus() {
    UI::Core::Popup::GainedFocus();
    BuildContent(false);
    AlignNextFrame();
    WriteSeenCount();
}

// Clearing the token makes an already queued layout pass do nothing.
void EventHubPopup::OnDestroy() {
    *_alive = false;
    UI::Core::Popup::OnDestroy();
}

// This may be called by a card that is itself being removed. Destruction waits for the frame's
// end, so that card still exists when its callback returns.
void EventHubPopup::RebuildUI() {
    DestroyContent();
    BuildContent(false);
    AlignNextFrame();
}

void EventHubPopup::WriteLastShownTime() {
    if (_saveGame && _dateTimeProvider) _saveGame->eventHubSave().setHubLastShownTime(_dateTimeProvider->utcNow());
}

// Stores the present number of unclaimed rewards as the seen amount: with 3 unclaimed, 3 are
// marked as seen.
void EventHubPopup::WriteSeenCount() {
    if (_hub) _hub->setAmountOfClaimableBonusRewardsSeen(_hub->GetAmountOfUnclaimedBonusEventRewards());
}

// Appends challenges, bonus events and upcoming events in that order, and a group without events
// gets no header. The column must be empty beforehand, or the old entries stay beside the new
// ones. Without a hub nothing is built.
void EventHubPopup::BuildContent(bool scrollToTop) {
    if (!_hub) return;
    const std::vector<Events::IChallengeEvent*> challenges = _hub->GetActiveEvents<Events::IChallengeEvent>();
    const std::vector<Events::IBonusEvent*> bonus = _hub->GetActiveEvents<Events::IBonusEvent>();
    const std::vector<Events::IEvent*> coming = _hub->GetUpcomingEvents(_upcomingLengthInDays);
    if (!challenges.empty()) {
        AddHeader("Challenges", "Play new game modes!");
        for (Events::IChallengeEvent* event : challenges)
            AddActiveCard(event);
    }
    if (!bonus.empty()) {
        AddHeader("Bonus Events", "Get additional rewards!");
        for (Events::IBonusEvent* event : bonus)
            AddActiveCard(event);
    }
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!coming.empty()) {
        AddHeader("Upcoming", "Look out for new Events!");
        if (_upcomingEventDisplay && _contentLayout && scenes)
            for (Events::IEvent* event : coming) {
                UpcomingEventDisplay* card =
                    scenes->Instantiate(*_upcomingEventDisplay, _contentLayout->sceneObject()->transform());
                card->sceneObject()->SetActive(true);
                // The callback holds a plain pointer to the popup, so the popup has to outlive its
                // cards' callbacks.
                card->Init(event, strings(), [this] { RebuildUI(); });
                _upcomingCards.push_back(card);
            }
    }
    // The layout runs before the scroll position is set, because that position is relative to the
    // content's height.
    if (_contentLayout) _contentLayout->Align();
    if (scrollToTop && _scrollRect) _scrollRect->setVerticalNormalizedPosition(1.0f);
}

void EventHubPopup::AddHeader(const char* title, const char* subTitle) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!_groupHeader || !_contentLayout || !scenes) return;
    Shop::Views::GroupHeader* header = scenes->Instantiate(*_groupHeader, _contentLayout->sceneObject()->transform());
    // Switched on explicitly, so the template itself may be kept inactive.
    header->sceneObject()->SetActive(true);
    header->SetText(title, subTitle);
    _headers.push_back(header);
}

void EventHubPopup::AddActiveCard(Events::IEvent* event) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!_activeEventDisplay || !_contentLayout || !scenes) return;
    ActiveEventDisplay* card = scenes->Instantiate(*_activeEventDisplay, _contentLayout->sceneObject()->transform());
    card->sceneObject()->SetActive(true);
    card->Init(
        event, strings(), UI::Core::ViewServices::Get<UI::Core::IUISystem>().get(), [this] { RebuildUI(); },
        _dateTimeProvider);
    // Recorded before the early returns below, so Showed also reaches cards that play no
    // appearance effect.
    _activeCards.push_back(card);

    // Without a save game or a stored time there is nothing to compare with, so no card plays the
    // effect.
    const std::optional<Engine::DateTime> lastShown =
        _saveGame ? _saveGame->eventHubSave().hubLastShownTime() : std::nullopt;
    const std::optional<Core::Util::TimePeriod> period = event->GetActivePeriod();
    // The comparison is strict: with a last showing at 12:00, an event that started at 12:30 is
    // new and one that started at exactly 12:00 is not.
    if (!lastShown || !period || !(period->start() > *lastShown)) return;
    // Begun since the hub was last shown.
    card->PlayActivatedEffect();
    // Counted before the template check, so the number also covers cards that have no unlock
    // effect to spawn.
    ++_appearanceEffectsPlayed;
    if (!_unlockEffect) return;
    // Placed under the card, so the effect goes with it when the column is emptied.
    UI::Presentation::UnlockEffect* effect = scenes->Instantiate(*_unlockEffect, card->sceneObject()->transform());
    effect->sceneObject()->SetActive(true);
    effect->Play();
    // A handle rather than a plain pointer, because DestroyContent may remove the card and its
    // effect before the delay runs out.
    Engine::Handle<Engine::SceneObject> played = effect->sceneObject();
    // Waits out the effect's duration and then one more frame before removing it.
    Vellgate::Core::Timing::Timer::ExecuteWithDelay(effect->_duration, [played] {
        Vellgate::Core::Timing::Timer::ExecuteNextFrame([played] {
            if (Engine::SceneManager* live = Engine::SceneManager::active(); live && played)
                live->Destroy(played.get());
        });
    });
}

// Clears everything under the column, whether or not it is in the lists. A second call, such as
// Hid after LostFocus, finds nothing left to do.
void EventHubPopup::DestroyContent() {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (_contentLayout && scenes) {
        Engine::Transform* column = _contentLayout->sceneObject()->transform();
        // Counts down so that the remaining indices stay valid even if a child leaves the column
        // during the loop.
        for (int i = column->childCount() - 1; i >= 0; --i) {
            Engine::SceneObject* child = column->GetChild(i)->sceneObject();
            // Out of the column's next layout at once; gone at the frame's end.
            child->SetActive(false);
            scenes->Destroy(child);
        }
    }
    // The lists are emptied even without a layout or scene manager, so Showed cannot reach cards
    // from an earlier build.
    _activeCards.clear();
    _upcomingCards.clear();
    _headers.clear();
}

// Lays the column out once more after the removed children are gone. The callback captures the
// token and the column instead of the popup, and the token is tested first because the column
// pointer says nothing about whether its object still exists.
void EventHubPopup::AlignNextFrame() {
    std::weak_ptr<bool> alive = _alive;
    UI::Core::BaseLayout* column = _contentLayout;
    Vellgate::Core::Timing::Timer::ExecuteNextFrame([alive, column] {
        const std::shared_ptr<bool> token = alive.lock();
        if (token && *token && column) column->Align();
    });
}

// Covers each pointer the copy constructor takes over; _upcomingLengthInDays is a plain value and
// needs no mapping. A new designer pointer has to be added in the copy constructor, here and in
// Reflect.
void EventHubPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Popup::OnCloned(map);
    _contentLayout = map.Map(_contentLayout);
    _scrollRect = map.Map(_scrollRect);
    _unlockEffect = map.Map(_unlockEffect);
    _activeEventDisplay = map.Map(_activeEventDisplay);
    _upcomingEventDisplay = map.Map(_upcomingEventDisplay);
    _groupHeader = map.Map(_groupHeader);
}

void EventHubPopup::Reflect(Engine::TypeBuilder<EventHubPopup>& t) {
    using P = EventHubPopup;
    t.Name("EventHubPopup")
        .Base<UI::Core::Popup>()
        .Field("_upcomingLengthInDays", &P::_upcomingLengthInDays)
        .Field("_contentLayout", &P::_contentLayout)
        .Field("_scrollRect", &P::_scrollRect)
        .Field("_unlockEffect", &P::_unlockEffect)
        .Field("_activeEventDisplay", &P::_activeEventDisplay)
        .Field("_upcomingEventDisplay", &P::_upcomingEventDisplay)
        .Field("_groupHeader", &P::_groupHeader)
        .Method("InitializeType", &P::InitializeType);
}

} // namespace Vellgate::LiveOps::Views
