#pragma once
// The player profile's statistics page. Loading sets the titles
// ("PlayerProfilePopupTitle", "PlayerProfileTotalDistanceTitle",
// "PlayerProfileLongestRunTitle", "Highscore", "LeaderboardRank",
// "HighscoreLocked"). Every activation fills the score-multiplier note
// ("PlayerProfileScoreMultiplierInfo") and the statistics: total distance
// and longest run as metric distances; with the single-player leaderboard
// locked, the locked notice and nothing more; unlocked without a reached
// goal, the highscore alone; with one, the goal's name and the highscore.
// Numbers above 9999 are grouped with thin spaces. Tapping the leaderboard
// area opens the leaderboard popup when one is bound.
//
// Each statistic is a RunStat: a title and a value label.

#include "engine/base/Subscription.h"
#include "ui/core/TabPage.h"

#include <memory>

namespace Engine {
class Button;
class CloneMap;
class Label;
class RectTransform;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class BaseLayout;
}
namespace Vellgate::UI::Presentation {
class ScoreMultiplierContainer;
}

namespace Vellgate::Debug {

class PlayerProfileTab : public UI::Core::TabPage {
public:
    struct RunStat {
        Engine::Label* titleLabel = nullptr;
        Engine::Label* valueLabel = nullptr;

        template <class Builder>
        static void Reflect(Builder& t) {
            t.Name("PlayerProfileRunStat")
                .Field("titleLabel", &RunStat::titleLabel)
                .Field("valueLabel", &RunStat::valueLabel);
        }
    };

    PlayerProfileTab() = default;
    // A copy (an instantiated template) takes the designer data only.
    PlayerProfileTab(const PlayerProfileTab& other);

    Engine::Label* _titleLabel = nullptr;
    UI::Presentation::ScoreMultiplierContainer* _scoreMultiplierContainer = nullptr;
    Engine::Label* _scoreMultiplierInfoLabel = nullptr;
    RunStat _totalDistanceLabel;
    RunStat _longestRunLabel;
    RunStat _highscoreLabel;
    Engine::SceneObject* _highscoreUnlockedState = nullptr;
    Engine::SceneObject* _highscoreLockedState = nullptr;
    Engine::Label* _highscoreLockedLabel = nullptr;
    UI::Core::BaseLayout* _highscoreLockedLayout = nullptr;
    Engine::SceneObject* _rankState = nullptr;
    Engine::Label* _rankLabel = nullptr;
    Engine::RectTransform* _leaderboardTierImageContainer = nullptr;
    Engine::Label* _leaderboardTierLabel = nullptr;
    UI::Core::BaseLayout* _highscoreLayout = nullptr;
    Engine::SceneObject* _highscoreState = nullptr;
    Engine::Label* _highscoreOnlyLabel = nullptr;
    UI::Core::BaseLayout* _highscoreOnlyLayout = nullptr;
    Engine::Button* _highscoreButton = nullptr;

    void OnLoaded() override;
    void OnActiveChanged(bool active) override;
    void OnHighscoreTapped();

    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PlayerProfileTab>& t);

private:
    std::string Text(const char* key) const;
    void LoadStats();

    Engine::Subscription _highscoreTapped;
};

} // namespace Vellgate::Debug
