/*
 * Answers the revive popup by passing each question to the service in _parts that knows it, with a
 * fixed fallback when that service is null. The counters and CountRevive share runData(), which
 * finds the current run again on every call, so a new run is picked up without rebinding. The host
 * itself caches nothing.
 */
#include "app/states/RevivalPopupHost.h"

#include "app/states/AppRunState.h"
#include "app/states/AppState.h"
#include "core/states/IStateMachine.h"
#include "economy/CurrencyData.h"
#include "economy/KeyParameters.h"
#include "liveops/progression/ISinglePlayerLeaderboardService.h"
#include "liveops/services/progression/SinglePlayerLeaderboardEntry.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/camera/IGameCameras.h"
#include "run/level/GameData.h"
#include "shop/IAdSystem.h"

namespace Vellgate::App::States {

// Walks from the machine to the run state, its current run and that run's data. A null at any link
// ends the walk with null, so callers must check the result before using it.
Run::IRunData* RevivalPopupHost::runData() const {
    if (!_parts.machine) return nullptr;
    auto* runState = _parts.machine->GetState<AppRunState>();
    Run::IRun* run = runState ? runState->currentRun() : nullptr;
    return run ? run->runData() : nullptr;
}

int RevivalPopupHost::runScore() const {
    Run::IRunData* data = runData();
    return data ? data->score().value() : 0;
}

int RevivalPopupHost::freeRevivesUsed() const {
    Run::IRunData* data = runData();
    return data ? data->freeRevivesUsed().value() : 0;
}

int RevivalPopupHost::adRevivesUsed() const {
    Run::IRunData* data = runData();
    return data ? data->adRevivesUsed().value() : 0;
}

// Reports the revive to the run data under its own kind; ChipRevive is the one the run data calls
// a key revive. A type matches one branch at most, and any other value is ignored.
void RevivalPopupHost::CountRevive(UI::Run::RevivalType type) {
    Run::IRunData* data = runData();
    if (!data) return;
    if (type == UI::Run::RevivalType::FreeRevive) data->FreeReviveUsed();
    if (type == UI::Run::RevivalType::ChipRevive) data->KeyReviveUsed();
    if (type == UI::Run::RevivalType::AdRevive) data->AdReviveUsed();
}

float RevivalPopupHost::reviveTime() const { return _parts.gameData ? _parts.gameData->reviveTime() : 0.0f; }

int RevivalPopupHost::maxVideoAdRevivesPrRun() const {
    return _parts.gameData ? _parts.gameData->maxVideoAdRevivesPrRun() : 0;
}

Economy::CurrencyParameters* RevivalPopupHost::keyCurrency() const {
    return _parts.currencyData ? _parts.currencyData->keyParameters() : nullptr;
}

bool RevivalPopupHost::IsVideoAvailable() const { return _parts.adSystem && _parts.adSystem->IsVideoAvailable(); }

// Without an ad system the callback gets false before this call returns, so callers must be ready
// for an answer in the same call stack. An empty callback is skipped there, because calling an
// empty std::function throws.
void RevivalPopupHost::TryPlayVideo(std::string_view source, std::function<void(bool)> onFinished) {
    if (_parts.adSystem) {
        _parts.adSystem->TryPlayVideo(source, std::move(onFinished));
        return;
    }
    if (onFinished) onFinished(false);
}

void RevivalPopupHost::SetMainCameraActive(bool active) {
    if (_parts.cameras) _parts.cameras->SetMainCameraActive(active);
}

std::optional<UI::Run::IRevivalPopupHost::Goal> RevivalPopupHost::GetNextGoalFromScore(int score) const {
    if (!_parts.leaderboard) return std::nullopt;
    const LiveOps::Progression::SinglePlayerLeaderboardEntry* entry = _parts.leaderboard->GetNextGoalFromScore(score);
    if (!entry) return std::nullopt;
    // Without strings the id stands in for the display name: an entry with id "a" and score 500
    // gives {"a", 500, "a"}.
    return Goal{entry->id, entry->score, _parts.strings ? entry->GetEntryName(*_parts.strings) : entry->id};
}

} // namespace Vellgate::App::States
