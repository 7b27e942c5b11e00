#pragma once
// The dailies popup's daily gift tab: the seven gifts of the week as cards
// (Monday to Saturday from the small template, then one more small card as
// an empty placeholder cell that keeps the grid's arrangement, then Sunday
// from the big template), the title "DailyGiftTitle", the subheader
// "DailyGiftRefreshes" on Sunday and "DailyGiftNextDay" on the other days,
// and a countdown to the gift system's next payout (the coming local
// midnight).
//
// Activation refreshes the cards and animates today's unclaimed card in
// once per weekday (the system's currentTodayIndexShown); a midnight seen
// by the countdown while the tab is shown refreshes them again and also
// animates yesterday's unclaimed card in (not on a Monday), now claimable
// after a video. A card animates in: hidden, shown CardInFrames frames
// later scaled from 0.5 to 1 over 0.8 s (out-back, overshoot 5); today's
// card starts glowing GlowFrames frames after the animation started, if
// its gift is still unclaimed.
//
// The gift system comes from InitializeType; without it the tab stays as
// its template has it.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "ui/core/TabPage.h"

#include <cstddef>
#include <vector>

namespace Engine {
class CloneMap;
class Component;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::Progression {
class IDailyGiftSystem;
}
namespace Vellgate::UI::Presentation {
class UnlockEffect;
}
namespace Vellgate::UI::Core {
class Countdown;
class HGridLayout;
class HorizontalLayout;
} // namespace Vellgate::UI::Core

namespace Vellgate::LiveOps::Views::Dailies {

class DailyGiftCard;

class DailyGiftTab : public UI::Core::TabPage {
public:
    static constexpr int CardInFrames = 15;
    static constexpr int EffectFrames = 17;
    static constexpr int GlowFrames = 20;
    static constexpr float CardInFromScale = 0.5f;
    static constexpr float CardInSeconds = 0.8f;
    static constexpr float CardInOvershoot = 5.0f;

    DailyGiftTab() = default;
    // A copy (an instantiated template) takes the designer data only.
    DailyGiftTab(const DailyGiftTab& other)
        : UI::Core::TabPage(other), _cardTemplateSmall(other._cardTemplateSmall),
          _cardTemplateBig(other._cardTemplateBig), _cardsLayout(other._cardsLayout), _headerText(other._headerText),
          _subheaderText(other._subheaderText), _countdown(other._countdown), _countdownText(other._countdownText),
          _timeLeftLayout(other._timeLeftLayout), _subheader(other._subheader), _unlockEffect(other._unlockEffect) {}

    DailyGiftCard* _cardTemplateSmall = nullptr;
    DailyGiftCard* _cardTemplateBig = nullptr;
    UI::Core::HGridLayout* _cardsLayout = nullptr;
    Engine::Label* _headerText = nullptr;
    Engine::Label* _subheaderText = nullptr;
    UI::Core::Countdown* _countdown = nullptr;
    Engine::Label* _countdownText = nullptr;
    UI::Core::HorizontalLayout* _timeLeftLayout = nullptr;
    UI::Core::HorizontalLayout* _subheader = nullptr;
    // The effect played over a card that animates in (a template kept off).
    UI::Presentation::UnlockEffect* _unlockEffect = nullptr;

    static void InitializeType(Engine::Provider<Progression::IDailyGiftSystem> dailyGiftSystemProvider);
    static void ResetTypeForTests();

    void OnLoaded() override;
    void OnActiveChanged(bool active) override;
    void RefreshCardsIfNeeded(bool countdownFinished);
    void AnimateCardIn(DailyGiftCard& card);
    // An effect from the pool (or a new one) placed over target; back to
    // the pool when it has played.
    UI::Presentation::UnlockEffect* GetUnlockEffect(Engine::Component& target);
    void PutUnlockEffect(UI::Presentation::UnlockEffect* effect);
    std::size_t unlockEffectsPooled() const { return _unlockEffectPool.size(); }

    // The cards by weekday index (the placeholder is not one of them).
    const std::vector<DailyGiftCard*>& cards() const { return _cards; }
    // How many card-in animations were started since loading.
    int cardsAnimatedIn() const { return _cardsAnimatedIn; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DailyGiftTab>& t);

private:
    void SetSubheader();
    void AlignLayouts();
    void CountdownUpdated();
    void CountdownFinished();

    std::shared_ptr<Progression::IDailyGiftSystem> _giftSystem;
    std::vector<DailyGiftCard*> _cards;
    std::vector<UI::Presentation::UnlockEffect*> _unlockEffectPool;
    std::size_t _timerCharCount = 0;
    int _cardsAnimatedIn = 0;
    Engine::Subscription _countdownUpdated;
    Engine::Subscription _countdownFinished;
};

} // namespace Vellgate::LiveOps::Views::Dailies
