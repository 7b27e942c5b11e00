#pragma once
// The normal-run HUD's powerup column, made once when the HUD is loaded:
// one ActivePowerupCell per powerup with a duration and icon data (the
// micro-mission powerup and timed powerups without icon data are skipped;
// any other kind is logged once, "Unable to display powerup '<type>'", and
// gets no cell). The shield's cell carries the shield's coin counter.
//
// A powerup's start activates its cell (not for a shield started from the
// shield button, nor for one already ended again) and follows its time
// left, as an infinite powerup while an infinite start still has more time
// left than its duration; a pause greys it, a resume clears it, an end
// scales it out, a pickup again bounces an active cell and starts an ended
// one. After each change the cells are sorted: paused first, then active,
// then ended, each longest time left first.
//
// HookEvents follows every powerup's state and restarts; a start is first
// offered to the screen's notification banner (OnPowerUpPickedUp), and a
// powerup the banner announces reaches the column only after the HUD's
// delay, in real time. UnhookEvents stops following.
//
// The powerups and the score boost's upgrade (its tier icons) come from
// the class's sources (InitializeType).
//
// Fails: never throws; without a handler or a template the column is empty.

#include "engine/base/Subscription.h"
#include "interactables/Powerup.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Hideout::Upgrades {
class Upgrade;
}

namespace Vellgate::Interactables {
class DurationPowerup;
}

namespace Vellgate::Core::Timing {
class Timer;
}

namespace Vellgate::UI::Core {
class VerticalLayout;
}

namespace Vellgate::UI::Run {

class ActivePowerupCell;
class IngameScreen;
class ShieldCoinCounterUI;

class IngamePowerupUI {
public:
    struct Payload {
        Engine::RectTransform* powerupContainer = nullptr;
        Core::VerticalLayout* verticalLayout = nullptr;
        ActivePowerupCell* durationPowerupTemplate = nullptr;
        ShieldCoinCounterUI* shieldCoinCounterTemplate = nullptr;

        void Map(const Engine::CloneMap& map);
        static void Reflect(Engine::TypeBuilder<Payload>& t);
    };
    using State = Interactables::Powerup::State;
    using Origin = Interactables::PowerupOrigin;
    // Offers a started powerup to the banner; true when it queued one.
    using PickupAnnouncer = std::function<bool(Interactables::Powerup&, Origin)>;

    // The run's powerups in the handler's order, the two the column tells
    // apart and the score boost's tier upgrade (the handlers' answers).
    struct Sources {
        std::function<std::vector<Interactables::Powerup*>()> powerups;
        std::function<const Interactables::Powerup*()> microMissionPowerup;
        std::function<const Interactables::Powerup*()> scoreBoostPowerup;
        std::function<const Hideout::Upgrades::Upgrade*()> scoreBoostUpgrade;
    };

    static void InitializeType(Sources sources);
    static void ResetForTests();

    IngamePowerupUI(const Payload& payload, IngameScreen* screen);
    ~IngamePowerupUI();
    IngamePowerupUI(const IngamePowerupUI&) = delete;
    IngamePowerupUI& operator=(const IngamePowerupUI&) = delete;

    void Refresh();
    // announce and delayForNew: the banner's offer and the real-time delay
    // of an announced powerup's cell.
    void HookEvents(PickupAnnouncer announce = nullptr, float delayForNew = 1.0f);
    void UnhookEvents();
    void OnPowerupStateChanged(Interactables::Powerup& powerup, State newState, State oldState, Origin origin);

    ActivePowerupCell* CellOf(const Interactables::Powerup& powerup) const;
    ShieldCoinCounterUI* shieldCoinCounter() const { return _shieldCoinCounterUI; }
    // The displayed powerups in their order on screen.
    const std::vector<Interactables::DurationPowerup*>& displayOrder() const { return _sortingCache; }

private:
    void PreloadElements(IngameScreen* screen);
    void OnPowerupStarted(Interactables::Powerup& powerup, Origin origin);
    void OnPowerupEnded(Interactables::Powerup& powerup);
    void OnPowerupPaused(Interactables::Powerup& powerup);
    void OnPowerupResumed(Interactables::Powerup& powerup);
    void OnPowerupRestarted(Interactables::Powerup& powerup, Origin origin);
    void SortPowerupElements();
    ActivePowerupCell* Displayed(Interactables::Powerup& powerup, Interactables::DurationPowerup*& duration) const;

    Payload _payload;
    std::vector<Interactables::Powerup*> _powerups;
    std::map<const Interactables::Powerup*, ActivePowerupCell*> _uiElements;
    ShieldCoinCounterUI* _shieldCoinCounterUI = nullptr;
    std::vector<Interactables::DurationPowerup*> _sortingCache;
    std::vector<Engine::Subscription> _subscriptions;
    std::vector<std::shared_ptr<Vellgate::Core::Timing::Timer>> _delayed;
};

} // namespace Vellgate::UI::Run
