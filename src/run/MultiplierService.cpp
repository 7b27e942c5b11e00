/*
 * Turns collected tokens into levels of the score multiplier and keeps both in the save game's
 * multiplier record. The service holds no copy of the level: getters read the record and
 * AddScoreMultiplierTokens writes it. The crew bonus is added just when scoreMultiplier is read
 * and is never stored.
 */
#include "run/MultiplierService.h"

#include "analytics/IMultiplierAnalytics.h"
#include "core/logging/Log.h"
#include "crew/IBonusEffectService.h"
#include "crew/ScoreMultiplierAdditiveBonusEffect.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/ChangeableMultiplierSaveData.h"
#include "persistence/save/ISaveGame.h"
#include "run/MultiplierParameters.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Vellgate::Run {

using Core::Logging::Log;

const std::shared_ptr<Log> MultiplierService::_log = Log::Create("MultiplierService");

MultiplierService::MultiplierService(std::shared_ptr<Persistence::Save::ISaveGame> save,
                                     std::shared_ptr<MultiplierParameters> parameters,
                                     std::shared_ptr<Analytics::IMultiplierAnalytics> multiplierAnalytics,
                                     std::shared_ptr<Crew::IBonusEffectService> bonusEffectService)
    : _save(std::move(save)), _parameters(std::move(parameters)), _multiplierAnalytics(std::move(multiplierAnalytics)),
      _bonusEffectService(std::move(bonusEffectService)) {
    // These three are required and checked before the record is touched. The bonus service is not
    // checked, since scoreMultiplier counts a missing one as a bonus of 0.
    if (!_save) throw Engine::ArgumentNullError("save");
    if (!_parameters) throw Engine::ArgumentNullError("parameters");
    if (!_multiplierAnalytics) throw Engine::ArgumentNullError("multiplierAnalytics");
    auto& record = _save->multiplier();
    // Levels start at 1, so a record with a lower value is raised before any token cost is worked
    // out from it.
    if (record.scoreMultiplier() < 1) record.setScoreMultiplier(1);
    // Adding 0 settles a record that already holds enough tokens for its level, as can happen when
    // the tuning gets cheaper. With 12 saved and a cost of 10, needed is -2: the level rises and
    // the 2 left over are carried on.
    AddScoreMultiplierTokens(0);
}

MultiplierService::~MultiplierService() = default;

float MultiplierService::scoreMultiplier() const {
    const int bonus = _bonusEffectService
                          ? _bonusEffectService->GetAccumulativeEffect<Crew::ScoreMultiplierAdditiveBonusEffect, int>()
                          : 0;
    return static_cast<float>(_save->multiplier().scoreMultiplier() + bonus);
}

int MultiplierService::scoreMultiplierCharacters() const { return _save->multiplier().scoreMultiplier(); }

int MultiplierService::scoreMultiplierTokens() const { return _save->multiplier().scoreMultiplierTokens(); }

int MultiplierService::scoreMultiplierTokensForNextLevel() const {
    return _parameters->GetTokensToAdvance(_save->multiplier().scoreMultiplier());
}

// Fills the current level's bar and carries the rest into the next. With a cost of 10, 7 saved and
// 5 added, needed is 3: the level rises, the bar empties and the remaining 2 are stored on the
// second pass. Adding exactly 3 ends the loop with an empty bar.
void MultiplierService::AddScoreMultiplierTokens(int tokens) {
    if (tokens < 0) {
        _log->Error("Ignoring a negative number of multiplier tokens: " + std::to_string(tokens));
        return;
    }
    auto& record = _save->multiplier();
    bool gained = false;
    try {
        int count = tokens;
        do {
            // A bar of 0 (caps rounding to 0) would level up for ever.
            const int needed =
                std::max(1, _parameters->GetTokensToAdvance(record.scoreMultiplier())) - record.scoreMultiplierTokens();
            if (count < needed) {
                record.setScoreMultiplierTokens(record.scoreMultiplierTokens() + count);
                break;
            }
            record.setScoreMultiplier(record.scoreMultiplier() + 1);
            record.setScoreMultiplierTokens(0);
            gained = true;
            count -= needed;
        } while (count > 0);
    } catch (const std::exception& e) {
        // Levels already gained are saved; they are still announced below.
        _log->Error(std::string("Adding multiplier tokens failed: ") + e.what());
    }
    if (!gained) return;
    // Several levels gained in one call are announced once, with the final level. This is the
    // saved level without the crew bonus, so it can be lower than what scoreMultiplier returns.
    const float level = static_cast<float>(record.scoreMultiplier());
    _multiplierChanged.Publish(*this, MultiplierChangedEventArgs{level});
    _multiplierAnalytics->OnMultiplierChanged(level);
}

void MultiplierService::Reflect(Engine::TypeBuilder<MultiplierService>& t) {
    t.Name("MultiplierService")
        .Implements<IMultiplierService>()
        .Implements<Crew::IScoreMultiplierTokens>()
        .Constructor<std::shared_ptr<Persistence::Save::ISaveGame>, std::shared_ptr<MultiplierParameters>,
                     std::shared_ptr<Analytics::IMultiplierAnalytics>, std::shared_ptr<Crew::IBonusEffectService>>(
            {"save", "parameters", "multiplierAnalytics", "bonusEffectService"});
}

} // namespace Vellgate::Run
