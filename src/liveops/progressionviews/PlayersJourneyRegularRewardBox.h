#pragma once
// The box of a reward without the special flag: the base's mark and icon,
// and "+" with the paid amount when _amountText is set.

#include "liveops/progressionviews/PlayersJourneyRewardBoxBase.h"

namespace Vellgate::LiveOps::ProgressionViews {

class PlayersJourneyRegularRewardBox : public PlayersJourneyRewardBoxBase {
public:
    PlayersJourneyRegularRewardBox() = default;
    // A copy (an instantiated template) takes the designer data only.
    PlayersJourneyRegularRewardBox(const PlayersJourneyRegularRewardBox& other)
        : PlayersJourneyRewardBoxBase(other), _amountText(other._amountText) {}

    Engine::Label* _amountText = nullptr;

    void Setup(const Progression::PlayersJourneyLoot& playersJourneyLoot, std::uint64_t chapterStartScore,
               bool isRewardPayedOut, bool isLocked, const Localization::IStrings& localizationStrings) override;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PlayersJourneyRegularRewardBox>& t);
};

} // namespace Vellgate::LiveOps::ProgressionViews
