#pragma once
// The Shield powerup: a fatal hit ends the shield instead of the run. Each
// start (and restart) takes the data's short duration when that was
// selected, else the duration upgrade's current tier; without a tier the
// shield gets 0, ends on its first update and logs a warning.
//
// In the endless mode a shield with a coin rate (the data's base plus the
// ShieldCoinCollectionBonusEffect) collects coins while it runs; a restart
// keeps the running collection. The coins are credited through the run's
// payout ledger exactly once: by the HUD's payout feedback (the action
// coinsPaidOut hands over) or, whichever comes first, by the run settling
// its ledger before it pays into the meta game. A shield still running at
// the run's end credits its coins at once, as the run ends it, so the run's
// coin count holds them before its end is told. A run the player quit pays
// nothing.
// Settled while the shield still runs (the resume record), the rest that
// it collects later is credited anew.
//
// Once the shield has ended in a run, even an infinite shield counts down
// normally when picked up again in that run; its pickups may then spawn.
//
// Events: coinCollectionStarted(collection) when a collection begins;
// coinsPaidOut(amount, credit) when it pays out at the shield's end.

#include "engine/base/Event.h"
#include "interactables/DurationPowerupOf.h"

#include <functional>

namespace Vellgate::Crew {
class ShieldCoinCollection;
}
namespace Vellgate::Debug {
class BenchmarkManager;
}

namespace Vellgate::Interactables {

class ShieldPowerup : public DurationPowerupOf<ShieldPowerup> {
public:
    static constexpr const char* className = "ShieldPowerup";
    using DurationPowerupOf<ShieldPowerup>::DurationPowerupOf;
    ~ShieldPowerup() override;

    // Class-wide: set by the frame-rate benchmark of a development build
    // for its run only (and cleared at its every end); nothing else writes
    // it, and no shield reads it.
    static bool infiniteDuration() { return _infiniteDuration; }

    bool allowSpawn() const override;
    // Null when no collection runs.
    Crew::ShieldCoinCollection* coinCollection() const { return _coinCollection.get(); }
    bool shieldLostThisRun() const { return _shieldLostThisRun; }
    // Selects the data's short duration for the next starts.
    void ToggleShortDuration(bool useShortDuration) { _usingShortDuration = useShortDuration; }
    void OnUpdate(float deltaTime) override;

    Engine::EventView<Crew::ShieldCoinCollection&> coinCollectionStarted() { return _coinCollectionStarted.view(); }
    Engine::EventView<int, const std::function<void()>&> coinsPaidOut() { return _coinsPaidOut.view(); }

protected:
    void OnStarted() override;
    void OnEnded() override;
    void OnRunStarted(Run::IRun* run) override;

private:
    friend class Debug::BenchmarkManager;
    static void setInfiniteDuration(bool value) { _infiniteDuration = value; }
    static inline bool _infiniteDuration = false;

    struct CoinCredit;
    void EnsureCoinCredit();

    bool _shieldLostThisRun = false;
    std::shared_ptr<Crew::ShieldCoinCollection> _coinCollection;
    std::shared_ptr<CoinCredit> _coinCredit;
    std::function<void()> _creditAction;
    bool _usingShortDuration = false;
    Engine::Event<Crew::ShieldCoinCollection&> _coinCollectionStarted;
    Engine::Event<int, const std::function<void()>&> _coinsPaidOut;
};

} // namespace Vellgate::Interactables
