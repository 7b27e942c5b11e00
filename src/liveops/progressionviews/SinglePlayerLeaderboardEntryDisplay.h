#pragma once
// One entry's row of the leaderboard: its score and name, its reward (the
// amount only while not passed; the picture faded by fadeAmount once
// passed when fadeRewardWhenCompleted), the checkmark once passed and the
// completed overlay once passed unless it is the highlighted entry. With
// hasHighscoreLabel the row also shows the player's high score in
// yourHighscoreKey.

#include "engine/scene/Behaviour.h"
#include "localization/StringIDKey.h"

namespace Engine {
class CloneMap;
class Image;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::LiveOps::Progression {
class SinglePlayerLeaderboardEntry;
}

namespace Vellgate::LiveOps::ProgressionViews {

class SinglePlayerLeaderboardEntryDisplay : public Engine::Behaviour {
public:
    SinglePlayerLeaderboardEntryDisplay() = default;
    // A copy (an instantiated template) takes the designer data only.
    SinglePlayerLeaderboardEntryDisplay(const SinglePlayerLeaderboardEntryDisplay& other);

    Engine::Label* _scoreLabel = nullptr;
    Engine::Label* _rewardAmountLabel = nullptr;
    Engine::Label* _nameLabel = nullptr;
    Engine::Image* _rewardImage = nullptr;
    Engine::SceneObject* _goalCompletedOverlay = nullptr;
    Engine::SceneObject* _checkmark = nullptr;
    bool hasHighscoreLabel = false;
    Engine::Label* yourHighscoreLabel = nullptr;
    Localization::StringIDKey yourHighscoreKey;
    bool fadeRewardWhenCompleted = false;
    float fadeAmount = 0.5f;

    void Setup(const Progression::SinglePlayerLeaderboardEntry& entry, bool completed, bool current, int highscore,
               const Localization::IStrings& strings);
    const Progression::SinglePlayerLeaderboardEntry* entry() const { return _entry; }
    bool completed() const { return _completed; }
    bool current() const { return _current; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SinglePlayerLeaderboardEntryDisplay>& t);

private:
    const Progression::SinglePlayerLeaderboardEntry* _entry = nullptr;
    bool _completed = false;
    bool _current = false;
};

} // namespace Vellgate::LiveOps::ProgressionViews
