#pragma once
// The talent service. The binding calls Initialize right after
// construction. Least form: it keeps its bonus-effect service for the
// talents to come; the talent data and analytics join with the crew issue.
//
// Fails: a null bonus-effect service throws ArgumentNullError("bonusEffects").

#include "crew/ITalentService.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Crew {

class IBonusEffectAdminService;

class TalentService final : public ITalentService {
public:
    explicit TalentService(std::shared_ptr<IBonusEffectAdminService> bonusEffects);

    void Initialize() { _initialized = true; }
    bool initialized() const override { return _initialized; }

    static void Reflect(Engine::TypeBuilder<TalentService>& t);

private:
    std::shared_ptr<IBonusEffectAdminService> _bonusEffects;
    bool _initialized = false;
};

} // namespace Vellgate::Crew
