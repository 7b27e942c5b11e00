#pragma once
// The bonus-effect service, one object behind both its interfaces. Least
// form: a map from effect kind to its summed value, set through
// SetAccumulativeEffectValue; a kind never set sums to 0. The crew issue
// replaces the map with the active effects themselves.
#include "crew/IBonusEffectAdminService.h"
#include "crew/IBonusEffectService.h"

#include <map>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Crew {

class BonusEffectService final : public IBonusEffectService, public IBonusEffectAdminService {
public:
    double GetAccumulativeEffectValue(std::string_view effectType) const override {
        auto it = _values.find(effectType);
        return it == _values.end() ? 0.0 : it->second;
    }
    void SetAccumulativeEffectValue(std::string_view effectType, double value) override {
        _values[std::string(effectType)] = value;
    }

    static void Reflect(Engine::TypeBuilder<BonusEffectService>& t);

private:
    std::map<std::string, double, std::less<>> _values;
};

} // namespace Vellgate::Crew
