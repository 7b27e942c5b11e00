#pragma once
// A talent whose effect grows with the talent points (TEffect takes the
// fraction per point and the talent service). It keeps the talent service
// that initialises it, before building its effect, so the effect and the
// shown size ("+" and the percentage of fraction x current points; 0
// before Initialize) read the live points.

#include "crew/BonusEffectWrapperOf.h"
#include "crew/ITalentService.h"
#include "crew/Talent.h"

namespace Vellgate::Crew {

template <class TSelf, class TEffect>
class PerTalentPointTalentOf : public BonusEffectWrapperOf<Talent, TSelf, TEffect> {
public:
    void Initialize(ITalentSaveData& saveGame, std::shared_ptr<IBonusEffectAdminService> bonusEffectService,
                    ITalentService& talentService) override {
        _talentService = &talentService;
        Talent::Initialize(saveGame, std::move(bonusEffectService), talentService);
    }
    std::optional<std::string> formattedEffectSize() const override {
        const int points = _talentService ? _talentService->talentPoints() : 0;
        return FormatEffectSize(EffectSizeForm::PlusPercentage, this->_value * static_cast<float>(points));
    }

protected:
    std::unique_ptr<IBonusEffect> CreateBonusEffect() override {
        return std::make_unique<TEffect>(this->_value, *_talentService, this->id());
    }

private:
    const ITalentService* _talentService = nullptr;
};

} // namespace Vellgate::Crew
