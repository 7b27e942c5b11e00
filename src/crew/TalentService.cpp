/*
 * Builds id lookups over the talent data and uses them to start, release and count talents. The
 * constructor checks its inputs and fills both maps, Initialize hands each wrapper the save and
 * the effect service, and the destructor releases them. The points live in the save record, with
 * no copy kept here.
 */
#include "crew/TalentService.h"

#include "crew/IBonusEffectAdminService.h"
#include "crew/ITalentAnalytics.h"
#include "crew/ITalentSaveData.h"
#include "crew/Perk.h"
#include "crew/Talent.h"
#include "crew/TalentData.h"
#include "engine/base/Errors.h"

namespace Vellgate::Crew {

namespace {

template <class TMap, class TWrapper>
void AddUnique(TMap& map, TWrapper* wrapper) {
    // Null entries are skipped. try_emplace leaves the first holder of an id in place and reports
    // false for a second, which becomes the error.
    if (!wrapper) return;
    const std::string id = wrapper->id();
    if (!map.try_emplace(id, wrapper).second)
        throw Engine::ArgumentError("An item with the same key has already been added. Key: " + id);
}

} // namespace

TalentService::TalentService(std::shared_ptr<const TalentData> data, ITalentSaveData* saveGame,
                             std::shared_ptr<IBonusEffectAdminService> bonusEffectService,
                             std::shared_ptr<ITalentAnalytics> talentAnalytics)
    : _data(std::move(data)), _saveGame(saveGame), _bonusEffectService(std::move(bonusEffectService)),
      _talentAnalytics(std::move(talentAnalytics)) {
    // The checks read the members, since the shared pointers were moved out of the parameters.
    if (!_data) throw Engine::ArgumentNullError("data");
    if (!_saveGame) throw Engine::ArgumentNullError("saveGame");
    if (!_bonusEffectService) throw Engine::ArgumentNullError("bonusEffectService");
    if (!_talentAnalytics) throw Engine::ArgumentNullError("talentAnalytics");
    for (const TalentTier& tier : _data->talentTiers)
        for (Talent* talent : tier.talents())
            AddUnique(_talentsById, talent);
    for (Perk* perk : _data->perks)
        AddUnique(_perksById, perk);
}

TalentService::~TalentService() {
    if (!_initialized) return;
    for (auto& [id, talent] : _talentsById)
        talent->Release();
    for (auto& [id, perk] : _perksById)
        perk->Release();
}

void TalentService::Initialize() {
    // Set before the loops, so that after a throw part-way the destructor still releases the
    // wrappers already started.
    _initialized = true;
    for (auto& [id, talent] : _talentsById)
        talent->Initialize(*_saveGame, _bonusEffectService, *this);
    for (auto& [id, perk] : _perksById)
        perk->Initialize(*_saveGame, _bonusEffectService, *this);
}

int TalentService::numberOfTalentTiers() const { return static_cast<int>(_data->talentTiers.size()); }

int TalentService::talentPoints() const { return _saveGame->talentPoints(); }

void TalentService::setTalentPoints(int value) {
    // Stored before the event is raised, so a subscriber that reads talentPoints gets the new
    // value.
    _saveGame->setTalentPoints(value);
    int activeTalents = 0;
    for (const auto& [id, talent] : _talentsById)
        if (_saveGame->IsTalentActive(id)) ++activeTalents;
    _talentAnalytics->LogAccumulatedTalentPoints(value, activeTalents);
    _talentPointsChanged.Publish(*this);
}

const TalentTier& TalentService::GetTalentTier(int index) const {
    // With 3 tiers, 0 to 2 pass. A negative index must be stopped before the cast to an unsigned
    // type.
    if (index < 0 || index >= numberOfTalentTiers()) throw Engine::IndexOutOfRangeError();
    return _data->talentTiers[static_cast<std::size_t>(index)];
}

} // namespace Vellgate::Crew
