#pragma once
// The in-run reward feedback: a headline, an icon and the amount of a
// reward earned during the run (a completed micro mission, a passed
// distance milestone), queued on the UI system's feedback queue and shown
// one after another in the order they were queued.
//
// Its transition is chosen by the shown loot type: _vaultTransition for an
// in-run vault, _coinTransition otherwise (also without a loot type); the
// kinds come from the milestone animator's loot classifier, as the UI does
// not read the economy's types. Each
// showing writes the localized headline, shows the icon only when the
// payload names a sprite, writes the amount in the modified colour when a
// bonus raised the reward or the loot type says it is modified (else the
// default colour), and re-aligns the row on the next frame, once the labels
// have measured their new texts. It links the shown reward into the
// milestone banner's references on the same object (loot type, payout step
// and the two flying icons), so the milestone animation pays exactly what
// this entry carries.
//
// A hidden feedback cancels its banner's animation: a popup closed over a
// playing banner ends its turn at once, and the banner collapses instead of
// staying frozen where the popup paused it.
//
// Money: the payout step is the action the producer credited to the run's
// ledger; an entry dropped from the queue (a popup closed, the run over)
// is never shown, and the run's settling pays it instead, once.
//
// Fails: never throws; missing designer references are skipped.

#include "ui/core/InGameFeedbackOf.h"

#include <functional>
#include <string>

namespace Engine {
class CloneMap;
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {
class LootParameters;
}

namespace Vellgate::UI::Core {
class ColorAsset;
class HorizontalLayout;
class MovingIcon;
class SetGraphicColor;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Run {

struct IngamePayoutFeedbackPayload {
    // Run once, when the reward flies into the HUD (the milestone banner's
    // payout step); none for rewards the HUD only announces.
    std::function<void()> onPayoutLoot;
    const Economy::LootParameters* lootType = nullptr;
    std::string feedbackText;
    std::string feedbackHeadlineID;
    std::string feedbackSprite;
    bool rewardIncreasedByBonus = false;
};

class IngamePayoutFeedback : public Core::InGameFeedbackOf<IngamePayoutFeedbackPayload> {
public:
    using IngamePayoutFeedbackPayload = Run::IngamePayoutFeedbackPayload;

    IngamePayoutFeedback() = default;
    IngamePayoutFeedback(const IngamePayoutFeedback& other);

    Core::BaseTransition* _vaultTransition = nullptr;
    Core::BaseTransition* _coinTransition = nullptr;
    Core::HorizontalLayout* _layouter = nullptr;
    Engine::Label* _feedbackTitleText = nullptr;
    Engine::Image* _feedbackIcon = nullptr;
    Core::MovingIcon* _movingIconCoins = nullptr;
    Core::MovingIcon* _movingIconVaults = nullptr;
    Engine::Label* _feedbackText = nullptr;
    Core::SetGraphicColor* _feedbackTextColor = nullptr;
    Core::ColorAsset* _defaultTextColor = nullptr;
    Core::ColorAsset* _modifiedTextColor = nullptr;

    const Economy::LootParameters* payoutLootType() const { return payload().lootType; }
    const std::function<void()>& onPayoutLoot() const { return payload().onPayoutLoot; }
    Core::MovingIcon* GetMovingIcon(bool isCoins) const { return isCoins ? _movingIconCoins : _movingIconVaults; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<IngamePayoutFeedback>& t);

protected:
    Core::BaseTransition* transition() override;
    void Showing() override;
    // A banner hidden mid-animation (its turn ended by a popup's close)
    // stops playing and collapses; its reward is left to the run.
    void Hiding() override;
};

} // namespace Vellgate::UI::Run
