#pragma once
// The skins feature's data asset (the loading payload's
// charactersSkinData): the feature's unlock, the condition that unlocks it
// and the purchasable-skin badge of each character. It names the economy's
// condition asset and the menu's badge without seeing them, so the
// economy's registration registers it; the skin service reads the
// condition through the composition root.

#include "crew/BreadcrumbForCharacter.h"

#include <vector>

namespace Vellgate::Economy {
class IUnlock;
}
namespace Vellgate::Economy::Conditions {
class ConditionDataAsset;
}

namespace Vellgate::Crew {

class CharactersSkinData {
public:
    Economy::IUnlock* _unlock = nullptr;
    Economy::Conditions::ConditionDataAsset* _unlockCondition = nullptr;
    std::vector<BreadcrumbForCharacter> _skinPurchaseBreadcrumbs;

    Economy::IUnlock* unlock() const { return _unlock; }
    Economy::Conditions::ConditionDataAsset* unlockCondition() const { return _unlockCondition; }
    const std::vector<BreadcrumbForCharacter>& skinPurchaseBreadcrumbs() const { return _skinPurchaseBreadcrumbs; }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CharactersSkinData")
            .Field("_unlock", &CharactersSkinData::_unlock)
            .Field("_unlockCondition", &CharactersSkinData::_unlockCondition)
            .Field("_skinPurchaseBreadcrumbs", &CharactersSkinData::_skinPurchaseBreadcrumbs);
    }
};

} // namespace Vellgate::Crew
