#pragma once
// The event hub's popup (no payload; the popup registry's "eventHubPopup",
// opened from the main page's event-hub button): one scrolling column with
// the running challenge events, the running bonus events and the events
// starting within _upcomingLengthInDays days, each group under its header
// ("Challenges" / "Play new game modes!", "Bonus Events" / "Get additional
// rewards!", "Upcoming" / "Look out for new Events!") and only when it has
// an event.
//
// A running event whose period began after the hub was last shown plays
// the appearance effect (its card's, and an unlock effect over it); the
// first opening ever plays none. Showing builds the column before it
// writes hubLastShownTime (network UTC now, written again at hiding), so
// the effect shows once per event, and again for an event that starts
// while the hub is open (its coming card's countdown rebuilds the column).
// The seen count of claimable bonus rewards is written at showing and on
// regaining focus.
//
// The column exists only while the popup has the focus: a popup on top
// destroys it, and it is rebuilt on regaining the focus, so a claim or an
// attempt made there shows at once. The cards' subscriptions go with them.
//
// The hub, the clock and the save come through InitializeType.

#include "engine/reflect/Provider.h"
#include "ui/core/Popup.h"

#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
class ScrollRect;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::LiveOps::Events {
class IEvent;
class IEventHub;
} // namespace Vellgate::LiveOps::Events
namespace Vellgate::Online {
class IDateTimeProvider;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}
namespace Vellgate::Shop::Views {
class GroupHeader;
}
namespace Vellgate::UI::Core {
class BaseLayout;
}
namespace Vellgate::UI::Presentation {
class UnlockEffect;
}

namespace Vellgate::LiveOps::Views {

class ActiveEventDisplay;
class UpcomingEventDisplay;

class EventHubPopup : public UI::Core::Popup {
public:
    EventHubPopup();
    // A copy (an instantiated template) takes the designer data only.
    EventHubPopup(const EventHubPopup& other);
    ~EventHubPopup() override;

    // Designer data.
    int _upcomingLengthInDays = 5;
    UI::Core::BaseLayout* _contentLayout = nullptr;
    Engine::ScrollRect* _scrollRect = nullptr;
    UI::Presentation::UnlockEffect* _unlockEffect = nullptr;
    ActiveEventDisplay* _activeEventDisplay = nullptr;
    UpcomingEventDisplay* _upcomingEventDisplay = nullptr;
    Shop::Views::GroupHeader* _groupHeader = nullptr;

    static void InitializeType(Engine::Provider<Events::IEventHub> eventHub,
                               Engine::Provider<Online::IDateTimeProvider> dateTimeProvider,
                               Engine::Provider<Persistence::Save::ISaveGame> saveGame);
    static void ResetTypeForTests();

    // Destroys the column and builds it again (no scrolling).
    void RebuildUI();

    const std::vector<ActiveEventDisplay*>& activeCards() const { return _activeCards; }
    const std::vector<UpcomingEventDisplay*>& upcomingCards() const { return _upcomingCards; }
    const std::vector<Shop::Views::GroupHeader*>& headers() const { return _headers; }
    // How many appearance effects the column's builds have played.
    int appearanceEffectsPlayed() const { return _appearanceEffectsPlayed; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<EventHubPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Showed() override;
    void Hid() override;
    void LostFocus() override;
    void GainedFocus() override;
    void OnDestroy() override;

private:
    void BuildContent(bool scrollToTop);
    void DestroyContent();
    void AddHeader(const char* title, const char* subTitle);
    void AddActiveCard(Events::IEvent* event);
    void AlignNextFrame();
    void WriteLastShownTime();
    void WriteSeenCount();

    std::shared_ptr<Events::IEventHub> _hub;
    std::shared_ptr<Online::IDateTimeProvider> _dateTimeProvider;
    std::shared_ptr<Persistence::Save::ISaveGame> _saveGame;
    std::vector<ActiveEventDisplay*> _activeCards;
    std::vector<UpcomingEventDisplay*> _upcomingCards;
    std::vector<Shop::Views::GroupHeader*> _headers;
    int _appearanceEffectsPlayed = 0;
    std::shared_ptr<bool> _alive;
};

} // namespace Vellgate::LiveOps::Views
