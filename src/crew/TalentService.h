#pragma once
// The talent service over the talent data: it owns the tiers' order, the
// lookups of every talent and perk by id and the talent points, and its
// Initialize (run once by the binding, right after construction)
// initialises every talent (tier by tier) and then every perk, so the
// effects the save marks active are on before the first run; nothing is
// written by it. A saved id that no talent or perk has stays in the save
// and is ignored. Destroyed, it releases the wrappers it initialised (their
// effects leave the bonus-effect service; the save is untouched).
//
// Writing talentPoints stores the value in the save record, logs
// "TalentPoint" (the new points, and the number of talents, perks not
// counted, saved as active) and raises talentPointsChanged, every time.
//
// Fails: a null data, save, bonus-effect service or analytics is an
// ArgumentNullError ("data", "saveGame", "bonusEffectService",
// "talentAnalytics"); two talents (or two perks) of one id are an
// ArgumentError "An item with the same key has already been added. Key:
// <id>" while it is built; a talent or perk of an unsupported lane or
// powerup throws its error from Initialize.

#include "crew/ITalentService.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Crew {

class BonusEffectWrapper;
class IBonusEffectAdminService;
class ITalentAnalytics;
class ITalentSaveData;
class TalentData;

class TalentService final : public ITalentService {
public:
    TalentService(std::shared_ptr<const TalentData> data, ITalentSaveData* saveGame,
                  std::shared_ptr<IBonusEffectAdminService> bonusEffectService,
                  std::shared_ptr<ITalentAnalytics> talentAnalytics);
    ~TalentService() override;
    TalentService(const TalentService&) = delete;
    TalentService& operator=(const TalentService&) = delete;

    void Initialize();

    const TalentsById& talentsById() const override { return _talentsById; }
    const PerksById& perksById() const override { return _perksById; }
    int numberOfTalentTiers() const override;
    int talentPoints() const override;
    void setTalentPoints(int value) override;
    Engine::EventView<const ITalentService&> talentPointsChanged() override { return _talentPointsChanged.view(); }
    const TalentTier& GetTalentTier(int index) const override;

private:
    std::shared_ptr<const TalentData> _data;
    ITalentSaveData* _saveGame;
    std::shared_ptr<IBonusEffectAdminService> _bonusEffectService;
    std::shared_ptr<ITalentAnalytics> _talentAnalytics;
    TalentsById _talentsById;
    PerksById _perksById;
    bool _initialized = false;
    Engine::Event<const ITalentService&> _talentPointsChanged;
};

} // namespace Vellgate::Crew
