#pragma once
// Reports the summed score-multiplier bonus effects of the run as a
// percentage ("+10%"): each frame it rounds the accumulated effect × 100
// (halves to even) and, when that changed, raises bonusDeactivated below 1,
// else passes the text to bonusActivated (from 0), bonusIncreased or
// bonusDecreased. Enabling it raises bonusReset and starts again from 0. The
// bonus effect service is resolved through InitializeType's provider on
// first use; without one nothing is reported.
//
// Fails: never throws.

#include "engine/base/Event.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Crew {
class IBonusEffectService;
}

namespace Vellgate::UI::Run {

class IngameScoreBonusEffectStatus : public Engine::Behaviour {
public:
    static constexpr const char* BonusFormat = "+{0}%";

    IngameScoreBonusEffectStatus() = default;
    IngameScoreBonusEffectStatus(const IngameScoreBonusEffectStatus& other) : Engine::Behaviour(other) {}

    static void InitializeType(Engine::Provider<Crew::IBonusEffectService> bonusEffectServiceResolver);
    static void ResetForTests();

    Engine::EventView<> bonusReset() { return _bonusReset.view(); }
    Engine::EventView<const std::string&> bonusActivated() { return _bonusActivated.view(); }
    Engine::EventView<const std::string&> bonusIncreased() { return _bonusIncreased.view(); }
    Engine::EventView<const std::string&> bonusDecreased() { return _bonusDecreased.view(); }
    Engine::EventView<> bonusDeactivated() { return _bonusDeactivated.view(); }

    static void Reflect(Engine::TypeBuilder<IngameScoreBonusEffectStatus>& t);

protected:
    void OnEnable() override;
    void Update() override;

private:
    Engine::Event<> _bonusReset;
    Engine::Event<const std::string&> _bonusActivated;
    Engine::Event<const std::string&> _bonusIncreased;
    Engine::Event<const std::string&> _bonusDecreased;
    Engine::Event<> _bonusDeactivated;
    int _previousBonus = 0;
};

} // namespace Vellgate::UI::Run
