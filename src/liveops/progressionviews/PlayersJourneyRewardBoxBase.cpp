/*
 * Holds what the reward boxes share: Setup binds a box to one reward, writes its score mark and
 * picture, and ends in UpdateBox, which can be called again alone when only the paid or locked
 * state changes. The reward and the string table are kept as plain pointers, so both must outlive
 * the box's use of them.
 */
#include "liveops/progressionviews/PlayersJourneyRewardBoxBase.h"

#include "core/util/NumberExtensions.h"
#include "economy/LootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progression/PlayersJourneyLoot.h"
#include "ui/core/UIFadeGroup.h"

namespace Vellgate::LiveOps::ProgressionViews {

// The bound reward, the strings and both state flags are not copied, so a clone shows no reward of
// its own until Setup runs.
PlayersJourneyRewardBoxBase::PlayersJourneyRewardBoxBase(const PlayersJourneyRewardBoxBase& other)
    : Engine::Behaviour(other), requiredScoreText(other.requiredScoreText), rewardImage(other.rewardImage),
      lockedFadeGroup(other.lockedFadeGroup), _tooltipText(other._tooltipText) {}

Engine::Vector2 PlayersJourneyRewardBoxBase::anchorPosition() const {
    const Engine::RectTransform* rect = Engine::RectTransform::Of(sceneObject());
    return rect ? rect->anchoredPosition() : Engine::Vector2(0.0f);
}

void PlayersJourneyRewardBoxBase::Setup(const Progression::PlayersJourneyLoot& playersJourneyLoot,
                                        std::uint64_t chapterStartScore, bool isRewardPayedOut, bool isLocked,
                                        const Localization::IStrings& localizationStrings) {
    // Has to be set before ShowIcon, which reads the reward from this field.
    lootEntryInternal = &playersJourneyLoot;
    strings = &localizationStrings;
    // A reward needing 500 in a chapter that starts at 12000 is marked with 12500, not 500.
    if (requiredScoreText)
        requiredScoreText->setText(Core::Util::NumberExtensions::ToStringWithThousandSeparator(
            chapterStartScore + static_cast<std::uint64_t>(playersJourneyLoot.requiredScore())));
    ShowIcon();
    // A virtual call: a derived UpdateBox runs here, before the rest of the derived Setup that
    // called this one.
    UpdateBox(isRewardPayedOut, isLocked);
}

void PlayersJourneyRewardBoxBase::ShowIcon() {
    // Without parameters the picture keeps the sprite it already had.
    if (!rewardImage || !lootEntryInternal || !lootEntryInternal->parameters()) return;
    const Economy::LootParameters& kind = *lootEntryInternal->parameters();
    rewardImage->setSprite(kind.iconBig().empty() ? kind.icon() : kind.iconBig());
}

void PlayersJourneyRewardBoxBase::UpdateBox(bool isPayedOut, bool isLocked) {
    _isPayedOut = isPayedOut;
    _isLocked = isLocked;
    // The fade follows the paid state, in spite of the group's name; the locked state is only
    // stored.
    if (lockedFadeGroup) lockedFadeGroup->SetFade(isPayedOut);
}

void PlayersJourneyRewardBoxBase::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    requiredScoreText = map.Map(requiredScoreText);
    rewardImage = map.Map(rewardImage);
    lockedFadeGroup = map.Map(lockedFadeGroup);
}

void PlayersJourneyRewardBoxBase::Reflect(Engine::TypeBuilder<PlayersJourneyRewardBoxBase>& t) {
    using C = PlayersJourneyRewardBoxBase;
    t.Name("PlayersJourneyRewardBoxBase")
        .Base<Engine::Behaviour>()
        .Field("requiredScoreText", &C::requiredScoreText)
        .Field("rewardImage", &C::rewardImage)
        .Field("lockedFadeGroup", &C::lockedFadeGroup)
        .Field("_tooltipText", &C::_tooltipText);
}

} // namespace Vellgate::LiveOps::ProgressionViews
