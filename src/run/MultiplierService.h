#pragma once
// The meta score multiplier kept in the save game's multiplier record,
// which it changes in place (the save game writes it on its own triggers).
// At construction a saved level below 1 becomes 1 and saved tokens that
// already fill the bar (the parameters may have changed) level up.
//
// AddScoreMultiplierTokens may raise several levels in one call and then
// raises multiplierChanged once, with the final level, and reports it to
// the multiplier analytics. Tokens beyond the last level stay on the bar.
// A bar needing fewer than 1 token counts as needing 1, so caps that
// round to 0 cannot loop forever. A negative count is logged at error
// level and ignored. When the level loop fails (the parameters throw),
// the levels already gained stay saved and are still announced.
//
// Fails: a null save game, parameters or analytics throws
// ArgumentNullError("save" / "parameters" / "multiplierAnalytics").

#include "run/IMultiplierService.h"
#include "run/MultiplierChangedEventArgs.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {
class IMultiplierAnalytics;
}

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Crew {
class IBonusEffectService;
}

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Run {

class MultiplierParameters;

class MultiplierService final : public IMultiplierService {
public:
    MultiplierService(std::shared_ptr<Persistence::Save::ISaveGame> save,
                      std::shared_ptr<MultiplierParameters> parameters,
                      std::shared_ptr<Analytics::IMultiplierAnalytics> multiplierAnalytics,
                      std::shared_ptr<Crew::IBonusEffectService> bonusEffectService);
    ~MultiplierService() override;

    Engine::EventView<const IMultiplierService&, const MultiplierChangedEventArgs&> multiplierChanged() override {
        return _multiplierChanged.view();
    }
    float scoreMultiplier() const override;
    int scoreMultiplierCharacters() const override;
    int scoreMultiplierTokens() const override;
    int scoreMultiplierTokensForNextLevel() const override;
    void AddScoreMultiplierTokens(int tokens) override;
    int GetNextScoreMultiplier(int currentMultiplier) const override { return currentMultiplier + 1; }

    static void Reflect(Engine::TypeBuilder<MultiplierService>& t);

private:
    static const std::shared_ptr<Core::Logging::Log> _log;

    std::shared_ptr<Persistence::Save::ISaveGame> _save;
    std::shared_ptr<MultiplierParameters> _parameters;
    std::shared_ptr<Analytics::IMultiplierAnalytics> _multiplierAnalytics;
    std::shared_ptr<Crew::IBonusEffectService> _bonusEffectService;
    Engine::Event<const IMultiplierService&, const MultiplierChangedEventArgs&> _multiplierChanged;
};

} // namespace Vellgate::Run
