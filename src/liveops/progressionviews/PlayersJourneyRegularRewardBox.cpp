/*
 * Fills the box of an ordinary reward by running the shared box setup and then writing the amount.
 * The amount is written in Setup alone, so a later UpdateBox changes the paid and locked state but
 * leaves this text as it was.
 */
#include "liveops/progressionviews/PlayersJourneyRegularRewardBox.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "liveops/progression/PlayersJourneyLoot.h"

#include <string>

namespace Vellgate::LiveOps::ProgressionViews {

void PlayersJourneyRegularRewardBox::Setup(const Progression::PlayersJourneyLoot& playersJourneyLoot,
                                           std::uint64_t chapterStartScore, bool isRewardPayedOut, bool isLocked,
                                           const Localization::IStrings& localizationStrings) {
    PlayersJourneyRewardBoxBase::Setup(playersJourneyLoot, chapterStartScore, isRewardPayedOut, isLocked,
                                       localizationStrings);
    // std::to_string puts in no thousands separators, unlike the score mark that the base writes.
    if (_amountText) _amountText->setText("+" + std::to_string(playersJourneyLoot.amount()));
}

// The copied label pointer is still the template's until it goes through the map here.
void PlayersJourneyRegularRewardBox::OnCloned(const Engine::CloneMap& map) {
    PlayersJourneyRewardBoxBase::OnCloned(map);
    _amountText = map.Map(_amountText);
}

void PlayersJourneyRegularRewardBox::Reflect(Engine::TypeBuilder<PlayersJourneyRegularRewardBox>& t) {
    t.Name("PlayersJourneyRegularRewardBox")
        .Base<PlayersJourneyRewardBoxBase>()
        .Field("_amountText", &PlayersJourneyRegularRewardBox::_amountText);
}

} // namespace Vellgate::LiveOps::ProgressionViews
