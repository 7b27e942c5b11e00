/*
 * Fills and animates the box of a special reward on top of what the base box does. Setup hands the
 * reward to the base and then writes the headline, UpdateBox refreshes the parts that depend on
 * the paid and locked states, and Bounce runs two scale tweens one after the other on the box's
 * own transform. The tweens share that transform as their target, which lets a new bounce cancel
 * an earlier one.
 */
#include "liveops/progressionviews/PlayersJourneySpecialRewardBox.h"

#include "economy/LootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "liveops/progression/PlayersJourneyLoot.h"
#include "ui/core/BaseLayout.h"

namespace Vellgate::LiveOps::ProgressionViews {

PlayersJourneySpecialRewardBox::PlayersJourneySpecialRewardBox(const PlayersJourneySpecialRewardBox& other)
    : PlayersJourneyRewardBoxBase(other), _headline(other._headline), _newLabel(other._newLabel),
      _layout(other._layout), _bounceMagnitude(other._bounceMagnitude), _bounceOutDuration(other._bounceOutDuration),
      _bounceInDuration(other._bounceInDuration) {}

void PlayersJourneySpecialRewardBox::Setup(const Progression::PlayersJourneyLoot& playersJourneyLoot,
                                           std::uint64_t chapterStartScore, bool isRewardPayedOut, bool isLocked,
                                           const Localization::IStrings& localizationStrings) {
    PlayersJourneyRewardBoxBase::Setup(playersJourneyLoot, chapterStartScore, isRewardPayedOut, isLocked,
                                       localizationStrings);
    // A reward without parameters leaves the headline's text as it was.
    if (_headline && playersJourneyLoot.parameters())
        _headline->setText(playersJourneyLoot.parameters()->GetName(false));
}

void PlayersJourneySpecialRewardBox::UpdateBox(bool isPayedOut, bool isLocked) {
    ShowIcon();
    PlayersJourneyRewardBoxBase::UpdateBox(isPayedOut, isLocked);
    // Paid and locked each hide the label on their own; it shows only when both are false.
    if (_newLabel) _newLabel->SetActive(!isPayedOut && !isLocked);
    // Aligned last, after the label has been switched, so the layout works from the parts as they
    // now stand.
    if (_layout) _layout->Align();
}

// With the defaults the scale goes to 1.5 over 0.2 and back to 1 over 0.1, so 0.3 in all. Without
// an active tween manager nothing happens.
void PlayersJourneySpecialRewardBox::Bounce() {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) return;
    Engine::Transform* transform = sceneObject()->transform();
    // Ends a bounce still running on this transform; otherwise two tweens would write its scale at
    // once.
    tweens->Kill(transform);
    // Copied to locals so that the completion callback captures values and doesn't need this box.
    const float magnitude = _bounceMagnitude;
    const float inDuration = _bounceInDuration;
    tweens
        ->To<Engine::Vector3>([transform] { return transform->localScale(); },
                              [transform](Engine::Vector3 s) { transform->setLocalScale(s); },
                              Engine::Vector3(magnitude), _bounceOutDuration)
        ->SetTarget(transform)
        .OnComplete([tweens, transform, inDuration] {
            // Returns to a scale of exactly 1, not to the scale the bounce began with. It carries
            // the same target, so the Kill above reaches this half as well.
            tweens
                ->To<Engine::Vector3>([transform] { return transform->localScale(); },
                                      [transform](Engine::Vector3 s) { transform->setLocalScale(s); },
                                      Engine::Vector3(1.0f), inDuration)
                ->SetTarget(transform);
        });
}

// The base maps its own pointers first; the bounce numbers are plain values and need no mapping.
void PlayersJourneySpecialRewardBox::OnCloned(const Engine::CloneMap& map) {
    PlayersJourneyRewardBoxBase::OnCloned(map);
    _headline = map.Map(_headline);
    _newLabel = map.Map(_newLabel);
    _layout = map.Map(_layout);
}

void PlayersJourneySpecialRewardBox::Reflect(Engine::TypeBuilder<PlayersJourneySpecialRewardBox>& t) {
    using C = PlayersJourneySpecialRewardBox;
    t.Name("PlayersJourneySpecialRewardBox")
        .Base<PlayersJourneyRewardBoxBase>()
        .Field("_headline", &C::_headline)
        .Field("_newLabel", &C::_newLabel)
        .Field("_layout", &C::_layout)
        .Field("_bounceMagnitude", &C::_bounceMagnitude)
        .Field("_bounceOutDuration", &C::_bounceOutDuration)
        .Field("_bounceInDuration", &C::_bounceInDuration);
}

} // namespace Vellgate::LiveOps::ProgressionViews
