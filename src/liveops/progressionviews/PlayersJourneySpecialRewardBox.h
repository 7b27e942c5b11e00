#pragma once
// The box of a reward with the special flag: the base's mark and picture,
// the reward kind's singular name as its headline, a "new" label while the
// reward is neither paid nor locked, and a bounce (scale to
// _bounceMagnitude over _bounceOutDuration and back over _bounceInDuration)
// when the popup's scroll stops on it.

#include "liveops/progressionviews/PlayersJourneyRewardBoxBase.h"

namespace Engine {
class SceneObject;
}
namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::LiveOps::ProgressionViews {

class PlayersJourneySpecialRewardBox : public PlayersJourneyRewardBoxBase {
public:
    PlayersJourneySpecialRewardBox() = default;
    // A copy (an instantiated template) takes the designer data only.
    PlayersJourneySpecialRewardBox(const PlayersJourneySpecialRewardBox& other);

    Engine::Label* _headline = nullptr;
    Engine::SceneObject* _newLabel = nullptr;
    UI::Core::BaseLayout* _layout = nullptr;
    float _bounceMagnitude = 1.5f;
    float _bounceOutDuration = 0.2f;
    float _bounceInDuration = 0.1f;

    void Setup(const Progression::PlayersJourneyLoot& playersJourneyLoot, std::uint64_t chapterStartScore,
               bool isRewardPayedOut, bool isLocked, const Localization::IStrings& localizationStrings) override;
    void UpdateBox(bool isPayedOut, bool isLocked) override;
    void Bounce();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PlayersJourneySpecialRewardBox>& t);
};

} // namespace Vellgate::LiveOps::ProgressionViews
