/*
 * Keeps an effect's entry in the service, the _active flag and the saved flag in step. The
 * constructor brings the first two in line with the save; Activate and Deactivate change the
 * service first, then _active, then the save.
 */
#include "crew/BonusEffectToggle.h"

#include "crew/IBonusEffect.h"
#include "crew/IBonusEffectAdminService.h"
#include "crew/ITalentSaveData.h"
#include "engine/base/Errors.h"

namespace Vellgate::Crew {

BonusEffectToggle::BonusEffectToggle(std::string id, std::unique_ptr<IBonusEffect> bonusEffect,
                                     ITalentSaveData& saveGame,
                                     std::shared_ptr<IBonusEffectAdminService> bonusEffectService)
    : _id(std::move(id)), _bonusEffect(std::move(bonusEffect)), _saveGame(&saveGame),
      _bonusEffectService(std::move(bonusEffectService)) {
    if (!_bonusEffect) throw Engine::ArgumentNullError("bonusEffect");
    if (!_bonusEffectService) throw Engine::ArgumentNullError("bonusEffectService");
    if (!_saveGame->IsTalentActive(_id)) return;
    _bonusEffectService->ActivateEffect(*_bonusEffect);
    _active = true;
}

BonusEffectToggle::~BonusEffectToggle() {
    // BonusEffectService lists bare pointers, so the entry has to go before _bonusEffect is
    // destroyed, which happens after this body.
    if (_active) _bonusEffectService->DeactivateEffect(*_bonusEffect);
}

void BonusEffectToggle::Activate() {
    if (_active) return;
    _bonusEffectService->ActivateEffect(*_bonusEffect);
    _active = true;
    _saveGame->ActivateTalent(_id);
}

void BonusEffectToggle::Deactivate() {
    if (!_active) return;
    _bonusEffectService->DeactivateEffect(*_bonusEffect);
    _active = false;
    _saveGame->DeactivateTalent(_id);
}

} // namespace Vellgate::Crew
