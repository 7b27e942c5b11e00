#pragma once
// The bonus-effect service, one object behind both its interfaces.
// Least form: no effects yet, so every sum is 0.
#include "crew/IBonusEffectService.h"
#include "crew/IBonusEffectAdminService.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Crew {

class BonusEffectService final : public IBonusEffectService, public IBonusEffectAdminService {
public:
    double GetAccumulativeEffectValue(std::string_view) const override { return 0.0; }

    static void Reflect(Engine::TypeBuilder<BonusEffectService>& t);
};

} // namespace Vellgate::Crew
