#pragma once
// What the revive popup needs of the modules above the UI: the current
// run's counters, the revive rules of the game data, rewarded videos, the
// run's main camera, the next leaderboard goal and the key currency. The
// app root implements it over the run state, the game data, the ad system,
// the camera machine and the single-player leaderboard; without a current
// run the counters read 0 and counting does nothing.

#include "ui/run/RevivalType.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Vellgate::Economy {
class CurrencyParameters;
}

namespace Vellgate::UI::Run {

class IRevivalPopupHost {
public:
    // A leaderboard entry the run has not passed yet.
    struct Goal {
        std::string id;
        int score = 0;
        std::string displayName;
    };

    virtual ~IRevivalPopupHost() = default;

    virtual int runScore() const = 0;
    virtual int freeRevivesUsed() const = 0;
    virtual int adRevivesUsed() const = 0;
    // Counts a revive of this kind in the run data (free, key or ad).
    virtual void CountRevive(RevivalType type) = 0;

    virtual float reviveTime() const = 0;
    virtual int maxVideoAdRevivesPrRun() const = 0;
    virtual Economy::CurrencyParameters* keyCurrency() const = 0;

    virtual bool IsVideoAvailable() const = 0;
    virtual void TryPlayVideo(std::string_view source, std::function<void(bool)> onFinished) = 0;

    virtual void SetMainCameraActive(bool active) = 0;

    virtual std::optional<Goal> GetNextGoalFromScore(int score) const = 0;
};

} // namespace Vellgate::UI::Run
