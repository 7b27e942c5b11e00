#pragma once
// The revive popup's view of the run, the game data, the ad system, the
// camera machine and the leaderboard (IRevivalPopupHost). The run is the
// run state's current one, looked up on each call; without it the counters
// read 0 and counting does nothing. The key currency is the currency
// data's key parameters; without ads every video answers false.

#include "ui/run/IRevivalPopupHost.h"

#include <memory>

namespace Vellgate::Core::States {
template <class T>
class IStateMachine;
}
namespace Vellgate::Economy {
class CurrencyData;
}
namespace Vellgate::LiveOps::Progression {
class ISinglePlayerLeaderboardService;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::Run {
class IRunData;
}
namespace Vellgate::Run::Camera {
class IGameCameras;
}
namespace Vellgate::Run::Level {
class GameData;
}
namespace Vellgate::Shop {
class IAdSystem;
}

namespace Vellgate::App::States {

class AppState;

class RevivalPopupHost final : public UI::Run::IRevivalPopupHost {
public:
    struct Parts {
        std::shared_ptr<Core::States::IStateMachine<AppState>> machine;
        std::shared_ptr<Run::Level::GameData> gameData;
        std::shared_ptr<Economy::CurrencyData> currencyData;
        std::shared_ptr<Shop::IAdSystem> adSystem;
        std::shared_ptr<Run::Camera::IGameCameras> cameras;
        std::shared_ptr<LiveOps::Progression::ISinglePlayerLeaderboardService> leaderboard;
        std::shared_ptr<Localization::IStrings> strings;
    };

    explicit RevivalPopupHost(Parts parts) : _parts(std::move(parts)) {}

    int runScore() const override;
    int freeRevivesUsed() const override;
    int adRevivesUsed() const override;
    void CountRevive(UI::Run::RevivalType type) override;
    float reviveTime() const override;
    int maxVideoAdRevivesPrRun() const override;
    Economy::CurrencyParameters* keyCurrency() const override;
    bool IsVideoAvailable() const override;
    void TryPlayVideo(std::string_view source, std::function<void(bool)> onFinished) override;
    void SetMainCameraActive(bool active) override;
    std::optional<Goal> GetNextGoalFromScore(int score) const override;

private:
    Run::IRunData* runData() const;

    Parts _parts;
};

} // namespace Vellgate::App::States
