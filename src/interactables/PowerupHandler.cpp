/*
 * Owns the powerups by name and passes run events, frame time, pauses and rewinds to them in one
 * fixed order. The pausing matrix works through a callback installed on the powerups it concerns:
 * a state change of one comes back to OnPowerupStateChanged, which pauses or resumes others. Two
 * flags hold that callback off, one during a general pause and one while it is already at work.
 * The matrix must be initialized before the handler is constructed.
 */
#include "interactables/PowerupHandler.h"

#include "core/logging/Log.h"
#include "crew/PowerupClasses.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/CoinMultiplierPowerup.h"
#include "interactables/DoubleJumpPowerup.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/MicroMissionPowerup.h"
#include "interactables/PowerGlovesPowerup.h"
#include "interactables/PowerupData.h"
#include "interactables/PowerupType.h"
#include "interactables/ScoreBoostPowerup.h"
#include "interactables/ShieldPowerup.h"
#include "interactables/SlowFallPowerup.h"
#include "interactables/SpeedSuitPowerup.h"

namespace Vellgate::Interactables {

namespace {

// The crew names the powerup classes and flags by declaration only; they
// must be these.
template <class TPowerup>
constexpr bool CrewNamesIt(PowerupType flag) {
    // Wrapping one side in string_view makes the comparison go by characters; two plain char
    // pointers would compare addresses.
    return Crew::PowerupClass<TPowerup>::className == std::string_view(TPowerup::className) &&
           Crew::PowerupClass<TPowerup>::flag == static_cast<std::int32_t>(flag);
}
static_assert(CrewNamesIt<CoinMagnetPowerup>(PowerupType::CoinMagnet));
static_assert(CrewNamesIt<CoinMultiplierPowerup>(PowerupType::CoinMultiplier));
static_assert(CrewNamesIt<DoubleJumpPowerup>(PowerupType::DoubleJump));
static_assert(CrewNamesIt<ScoreBoostPowerup>(PowerupType::ScoreBoost));
static_assert(CrewNamesIt<DroneRidePowerup>(PowerupType::DroneRide));
static_assert(CrewNamesIt<SlowFallPowerup>(PowerupType::SlowFall));
static_assert(CrewNamesIt<SpeedSuitPowerup>(PowerupType::SpeedSuit));
static_assert(CrewNamesIt<PowerGlovesPowerup>(PowerupType::PowerGloves));
static_assert(CrewNamesIt<ShieldPowerup>(PowerupType::Shield));

} // namespace

const std::shared_ptr<Core::Logging::Log> PowerupHandler::_log = Core::Logging::Log::Create("PowerupHandler");

PowerupHandler::PowerupHandler() = default;
PowerupHandler::~PowerupHandler() = default;

PowerupHandler::PowerupHandler(Powerups powerups, std::shared_ptr<const PowerupData> powerupData)
    : _fields(std::move(powerups)), _powerupData(std::move(powerupData)) {
    // The order of these calls is the iteration order of every loop below.
    Add("CoinMagnetPowerup", _fields.coinMagnet);
    Add("CoinMultiplierPowerup", _fields.coinMultiplier);
    Add("ScoreBoostPowerup", _fields.scoreBoost);
    Add("DoubleJumpPowerup", _fields.doubleJump);
    Add("ShieldPowerup", _fields.shield);
    Add("DroneRidePowerup", _fields.droneRide);
    Add("SlowFallPowerup", _fields.slowFall);
    Add("SpeedSuitPowerup", _fields.speedSuit);
    Add("PowerGlovesPowerup", _fields.powerGloves);
    Add("MicroMissionPowerup", _fields.microMission);
    // Without data no callback is installed, so OnPowerupStateChanged never runs with a null
    // _powerupData.
    if (!_powerupData) return;
    const PowerupInfluenceMatrix& pausing = _powerupData->powerupPausingMatrix();
    // A powerup that neither influences nor is influenced needs no callback. The queries throw for
    // a name the matrix does not know. The callback holds a plain pointer to this handler, which
    // must therefore outlive any later state change of these powerups.
    for (Powerup* powerup : _ordered)
        if (!pausing.GetInfluencedPowerups(*powerup).empty() || !pausing.GetInfluencingPowerups(*powerup).empty())
            powerup->SetStateChangedHandler([this](Powerup& changed) { OnPowerupStateChanged(changed); });
}

void PowerupHandler::Add(const std::string& name, std::shared_ptr<Powerup> powerup) {
    if (!powerup) return;
    // The raw pointer is taken before the move below empties the shared one; the map and _fields
    // keep the object alive.
    _ordered.push_back(powerup.get());
    _powerups.emplace(name, std::move(powerup));
}

void PowerupHandler::OnRunStarted(Run::IRun* run, bool isNormalRunMode) {
    for (Powerup* powerup : _ordered) {
        powerup->RunStarted(run);
        // RunStarted has to come first, as Start refuses outside a run. The matrix already applies
        // here: an infinite powerup is paused at once if an influencer started before it, or later
        // when an influencer further down the order starts.
        if (isNormalRunMode && powerup->isInfinite()) powerup->Start(PowerupOrigin::Infinite);
    }
}

void PowerupHandler::OnEndRun() {
    for (Powerup* powerup : _ordered)
        powerup->RunEnded();
}

void PowerupHandler::Update(float deltaTime) {
    // The state is read at each powerup's turn, so one paused by an earlier powerup's change in
    // this same pass gets no time this frame.
    for (Powerup* powerup : _ordered)
        if (powerup->state() == Powerup::State::Active) powerup->OnUpdate(deltaTime);
}

void PowerupHandler::PauseAllActivePowerups() {
    const bool suspended = _suspendPauseInfluence;
    // With the matrix at work, pausing an influencer would resume the powerups it held back, and
    // one earlier in the order would then stay running. The old value is put back afterwards, so a
    // nested call does not lift an outer suspension.
    _suspendPauseInfluence = true;
    for (Powerup* powerup : _ordered)
        if (powerup->state() == Powerup::State::Active) powerup->Pause();
    _suspendPauseInfluence = suspended;
}

void PowerupHandler::ResumeAllActivePowerups() {
    // The matrix stays on, and the order does not matter: an influenced powerup that resumes after
    // its influencer is paused again by its own callback, and one that resumes before it is paused
    // by the influencer's.
    for (Powerup* powerup : _ordered)
        if (powerup->state() == Powerup::State::Paused) powerup->Resume();
}

void PowerupHandler::RewindAllActivePowerups(float time) {
    // Paused ones are included, since a rewind starts by pausing everything.
    for (Powerup* powerup : _ordered)
        if (powerup->state() != Powerup::State::Inactive) powerup->OnUpdate(-time);
}

void PowerupHandler::EndAllPowerups() {
    // Ending an influencer can briefly resume a paused powerup later in the order; its own turn
    // then ends it.
    for (Powerup* powerup : _ordered)
        if (powerup->state() != Powerup::State::Inactive) powerup->End();
}

int PowerupHandler::Count(const std::function<bool(const Powerup&)>& predicate) const {
    int count = 0;
    for (const Powerup* powerup : _ordered)
        if (predicate(*powerup)) ++count;
    return count;
}

Powerup* PowerupHandler::GetPowerup(const std::string& name) const {
    Powerup* powerup = nullptr;
    TryGetPowerup(powerup, name);
    return powerup;
}

bool PowerupHandler::TryGetPowerup(Powerup*& powerup, const std::string& powerupName) const {
    powerup = nullptr;
    if (powerupName.empty()) {
        _log->Error("TryGetPowerup: powerupName was null or empty");
        return false;
    }
    auto it = _powerups.find(powerupName);
    if (it == _powerups.end()) return false;
    powerup = it->second.get();
    return true;
}

// Unlike TryGetPowerup, an empty name is simply not found here and logs nothing.
const Crew::IBonusEffectPowerup* PowerupHandler::FindBonusEffectPowerup(std::string_view className) const {
    const auto it = _powerups.find(std::string(className));
    return it == _powerups.end() ? nullptr : it->second.get();
}

void PowerupHandler::OnPowerupStateChanged(Powerup& powerupChanged) {
    if (_suspendPauseInfluence || _inPowerStateChangedHandler) return;
    // Resets the flag on every way out, the early return and exceptions included. While it is set,
    // the Pause and Resume calls below come back through the callback and stop at the check above.
    struct Flag {
        bool& value;
        ~Flag() { value = false; }
    } flag{_inPowerStateChangedHandler};
    _inPowerStateChangedHandler = true;
    const PowerupInfluenceMatrix& pausing = _powerupData->powerupPausingMatrix();
    auto isActive = [this](const std::string& name) {
        const Powerup* p = GetPowerup(name);
        return p && p->state() == Powerup::State::Active;
    };
    if (powerupChanged.state() == Powerup::State::Active) {
        // An influencer that is already Active wins: the newcomer is paused and does not get to
        // pause the powerups it influences itself.
        for (const std::string& influencer : pausing.GetInfluencingPowerups(powerupChanged))
            if (isActive(influencer)) {
                powerupChanged.Pause();
                return;
            }
        for (const std::string& influenced : pausing.GetInfluencedPowerups(powerupChanged))
            if (Powerup* p = GetPowerup(influenced); p && p->state() == Powerup::State::Active) p->Pause();
        return;
    }
    // Reached when the powerup was paused or ended, so it may have been holding others back.
    for (const std::string& influenced : pausing.GetInfluencedPowerups(powerupChanged)) {
        Powerup* p = GetPowerup(influenced);
        if (!p || p->state() != Powerup::State::Paused) continue;
        // One Active influencer is enough to keep it paused. If drone ride and speed suit both
        // influence coin magnet, ending the ride resumes the magnet only when the suit is not
        // Active.
        bool anyActive = false;
        for (const std::string& influencer : pausing.GetInfluencingPowerups(*p))
            anyActive = anyActive || isActive(influencer);
        if (!anyActive) p->Resume();
    }
}

} // namespace Vellgate::Interactables
