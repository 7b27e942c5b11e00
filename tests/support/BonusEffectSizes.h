#pragma once
// Bonus effects of given sizes for the tests of the code that reads them:
// the real bonus-effect service with at most one real effect of each kind,
// named "Test". Set replaces the kind's effect by one of the new size; 0
// leaves the kind without one. The effects leave the service when this
// object goes, so it must outlive the readers' last fold.

#include "crew/BonusEffectService.h"

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace TestSupport {

class BonusEffectSizes {
public:
    explicit BonusEffectSizes(std::shared_ptr<Vellgate::Crew::BonusEffectService> bonusEffects =
                                  std::make_shared<Vellgate::Crew::BonusEffectService>())
        : service(std::move(bonusEffects)) {}
    ~BonusEffectSizes() {
        for (auto& [kind, effect] : _effects)
            service->DeactivateEffect(*effect);
    }
    BonusEffectSizes(const BonusEffectSizes&) = delete;
    BonusEffectSizes& operator=(const BonusEffectSizes&) = delete;

    template <class TEffect>
    void Set(typename TEffect::ValueType value) {
        for (auto it = _effects.begin(); it != _effects.end(); ++it) {
            if (it->first != std::type_index(typeid(TEffect))) continue;
            service->DeactivateEffect(*it->second);
            _effects.erase(it);
            break;
        }
        if (value == typename TEffect::ValueType{}) return;
        auto effect = std::make_unique<TEffect>(value, "Test");
        service->ActivateEffect(*effect);
        _effects.emplace_back(std::type_index(typeid(TEffect)), std::move(effect));
    }

    std::shared_ptr<Vellgate::Crew::BonusEffectService> service;

private:
    std::vector<std::pair<std::type_index, std::unique_ptr<Vellgate::Crew::IBonusEffect>>> _effects;
};

} // namespace TestSupport

// The game's tests also reach it as Vellgate::TestSupport: one namespace, so
// a test that sees both names (using namespace Vellgate) is not ambiguous.
namespace Vellgate {
namespace TestSupport = ::TestSupport;
}
