/*
 * Fills one reward entry into the feedback's labels and icon and connects it with the milestone
 * animation. The current payload drives it all: its loot type selects the transition, its texts
 * and sprite go to the widgets, and its payout action is passed on to the references component
 * without being run here. Showing prepares the widgets and Hiding cancels a milestone animation,
 * each after the base class has done its part. The loot type is judged solely through the
 * milestone animator's classifier.
 */
#include "ui/run/IngamePayoutFeedback.h"

#include "core/timing/Timer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "localization/IStrings.h"
#include "ui/core/BaseTransition.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/MilestoneIngameFeedbackReferences.h"
#include "ui/core/MilestonePickupIngameFeedbackTransition.h"
#include "ui/core/MovingIcon.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/run/MilestoneFeedbackAnimator.h"

namespace Vellgate::UI::Run {

// Takes over each designer reference as it is; OnCloned then redirects those that point into the
// scene. A field missing here would stay null in clones.
IngamePayoutFeedback::IngamePayoutFeedback(const IngamePayoutFeedback& other)
    : Core::InGameFeedbackOf<IngamePayoutFeedbackPayload>(other), _vaultTransition(other._vaultTransition),
      _coinTransition(other._coinTransition), _layouter(other._layouter), _feedbackTitleText(other._feedbackTitleText),
      _feedbackIcon(other._feedbackIcon), _movingIconCoins(other._movingIconCoins),
      _movingIconVaults(other._movingIconVaults), _feedbackText(other._feedbackText),
      _feedbackTextColor(other._feedbackTextColor), _defaultTextColor(other._defaultTextColor),
      _modifiedTextColor(other._modifiedTextColor) {}

// Decided anew from the payload on every call, so the answer is only valid for the entry currently
// held. If the field chosen for the kind is not set, the base class's transition is used, not the
// other kind's field.
Core::BaseTransition* IngamePayoutFeedback::transition() {
    using Kind = MilestoneFeedbackAnimator::LootKind::Kind;
    const bool vault = MilestoneFeedbackAnimator::Classify(payload().lootType).kind == Kind::Vault;
    if (Core::BaseTransition* chosen = vault ? _vaultTransition : _coinTransition) return chosen;
    return Core::InGameFeedbackOf<IngamePayoutFeedbackPayload>::transition();
}

void IngamePayoutFeedback::Showing() {
    Core::InGameFeedbackOf<IngamePayoutFeedbackPayload>::Showing();
    const IngamePayoutFeedbackPayload& shown = payload();
    if (_feedbackTitleText)
        _feedbackTitleText->setText(strings().Get(shown.feedbackHeadlineID).value_or(std::string{}));
    if (_feedbackIcon) {
        _feedbackIcon->sceneObject()->SetActive(!shown.feedbackSprite.empty());
        if (!shown.feedbackSprite.empty()) _feedbackIcon->setSprite(shown.feedbackSprite);
    }
    if (_feedbackText) _feedbackText->setText(shown.feedbackText);
    if (_feedbackTextColor) {
        // Either reason is enough: a bonus raised this reward, or its loot type is a modified one
        // by itself.
        const bool modified =
            shown.rewardIncreasedByBonus || MilestoneFeedbackAnimator::Classify(shown.lootType).isModified;
        _feedbackTextColor->Set(modified ? _modifiedTextColor : _defaultTextColor, 1.0f);
    }
    // The references are looked up on this feedback's own scene object at each showing; without
    // that component the texts still appear, but the payout action is not handed on.
    Core::MilestoneIngameFeedbackReferences* references =
        sceneObject() ? sceneObject()->GetComponent<Core::MilestoneIngameFeedbackReferences>() : nullptr;
    // Both flying icons are passed whatever the kind, so the choice between them is left to the
    // receiver. The texts above are already set at this point.
    if (references) references->SetPayout(shown.lootType, shown.onPayoutLoot, _movingIconCoins, _movingIconVaults);
    if (_layouter) {
        // The callback captures a handle instead of this or the raw pointer, because the layout
        // may be destroyed before the next frame comes; it then does nothing.
        Vellgate::Core::Timing::Timer::ExecuteNextFrame([layout = Engine::Handle<Core::HorizontalLayout>(_layouter)] {
            if (Core::HorizontalLayout* alive = layout.get()) alive->Align();
        });
    }
}

void IngamePayoutFeedback::Hiding() {
    Core::InGameFeedbackOf<IngamePayoutFeedbackPayload>::Hiding();
    // The cast gives null both for another kind of transition and for no transition at all, and
    // then there is nothing to cancel. transition() reads the payload again here, so it must still
    // hold the entry that was shown.
    if (auto* milestone = dynamic_cast<Core::MilestonePickupIngameFeedbackTransition*>(transition()))
        milestone->CancelAnimation();
}

// Redirects the scene references to the clone's own widgets, so that showing a clone does not
// write into its source's labels. The two colour assets are not mapped and stay shared.
void IngamePayoutFeedback::OnCloned(const Engine::CloneMap& map) {
    Core::InGameFeedbackOf<IngamePayoutFeedbackPayload>::OnCloned(map);
    _layouter = map.Map(_layouter);
    _feedbackTitleText = map.Map(_feedbackTitleText);
    _feedbackIcon = map.Map(_feedbackIcon);
    _movingIconCoins = map.Map(_movingIconCoins);
    _movingIconVaults = map.Map(_movingIconVaults);
    _feedbackText = map.Map(_feedbackText);
    _feedbackTextColor = map.Map(_feedbackTextColor);
}

// Lists the fields that the copy constructor copies, so a new designer field belongs in both
// places.
void IngamePayoutFeedback::Reflect(Engine::TypeBuilder<IngamePayoutFeedback>& t) {
    t.Name("IngamePayoutFeedback")
        .Base<Core::InGameFeedbackBase>()
        .Field("_vaultTransition", &IngamePayoutFeedback::_vaultTransition)
        .Field("_coinTransition", &IngamePayoutFeedback::_coinTransition)
        .Field("_layouter", &IngamePayoutFeedback::_layouter)
        .Field("_feedbackTitleText", &IngamePayoutFeedback::_feedbackTitleText)
        .Field("_feedbackIcon", &IngamePayoutFeedback::_feedbackIcon)
        .Field("_movingIconCoins", &IngamePayoutFeedback::_movingIconCoins)
        .Field("_movingIconVaults", &IngamePayoutFeedback::_movingIconVaults)
        .Field("_feedbackText", &IngamePayoutFeedback::_feedbackText)
        .Field("_feedbackTextColor", &IngamePayoutFeedback::_feedbackTextColor)
        .Field("_defaultTextColor", &IngamePayoutFeedback::_defaultTextColor)
        .Field("_modifiedTextColor", &IngamePayoutFeedback::_modifiedTextColor);
}

} // namespace Vellgate::UI::Run
