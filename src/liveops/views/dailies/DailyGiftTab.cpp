/*
 * Builds the week's gift cards once when the tab loads, then keeps them in step with the gift
 * system while the tab is active. Two paths lead to a refresh: activation on a weekday not yet
 * shown, and the countdown reaching its end. Both let the gift system renew its rewards before the
 * cards are set up again, because the cards read their claimed flags from it. The refresh starts
 * delayed card and glow animations, whose callbacks hold handles and check them, since objects may
 * be gone by then. Unlock effects are pooled and reused between animations.
 */
#include "liveops/views/dailies/DailyGiftTab.h"

#include "core/timing/FrameTimer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progression/IDailyGiftSystem.h"
#include "liveops/views/dailies/DailyGiftCard.h"
#include "localization/IStrings.h"
#include "ui/core/Countdown.h"
#include "ui/core/HGridLayout.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/presentation/assignees/CrewPageParts.h"

namespace Vellgate::LiveOps::Views::Dailies {

namespace {
// A function-local static is built on first use, so it does not depend on the initialization order
// of other source files. Every tab shares this one provider.
Engine::Provider<Progression::IDailyGiftSystem>& GiftProvider() {
    static Engine::Provider<Progression::IDailyGiftSystem> provider;
    return provider;
}
constexpr const char* TitleKey = "DailyGiftTitle";
constexpr const char* RefreshesKey = "DailyGiftRefreshes";
constexpr const char* NextDayKey = "DailyGiftNextDay";
} // namespace

// Must run before a tab loads: the provider is read in OnLoaded, and a tab that is already loaded
// keeps the system it got then.
void DailyGiftTab::InitializeType(Engine::Provider<Progression::IDailyGiftSystem> dailyGiftSystemProvider) {
    GiftProvider() = std::move(dailyGiftSystemProvider);
}

void DailyGiftTab::ResetTypeForTests() { GiftProvider() = {}; }

void DailyGiftTab::OnLoaded() {
    UI::Core::TabPage::OnLoaded();
    _giftSystem = GiftProvider() ? GiftProvider()() : nullptr;
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    // The empty check keeps a second load from adding another set of cards to the grid.
    if (scenes && _cardsLayout && _cardTemplateSmall && _cardTemplateBig && _cards.empty()) {
        Engine::Transform* grid = _cardsLayout->sceneObject()->transform();
        auto make = [&](const DailyGiftCard& from) {
            DailyGiftCard* card = scenes->Instantiate(from, grid);
            card->sceneObject()->SetActive(true);
            return card;
        };
        // The push order must match the weekday index, because later code looks cards up by day.
        // The placeholder stays out of _cards, so the big card gets index 6 although it is the
        // eighth one created.
        for (int day = 0; day < DailyGiftCard::SundayDayIndex; ++day)
            _cards.push_back(make(*_cardTemplateSmall));
        DailyGiftCard* placeholder = make(*_cardTemplateSmall);
        _cards.push_back(make(*_cardTemplateBig));
        for (int day = 0; day <= DailyGiftCard::SundayDayIndex; ++day) {
            DailyGiftCard& card = *_cards[static_cast<std::size_t>(day)];
            card.Init(day, _giftSystem.get(), strings());
            card.SetupCard();
        }
        // The placeholder keeps Sunday's cell where the grid puts it; once
        // placed it is not shown.
        _cardsLayout->Align();
        placeholder->sceneObject()->SetActive(false);
    }
    if (_headerText) _headerText->setText(strings() ? strings()->Get(TitleKey).value_or(TitleKey) : TitleKey);
    SetSubheader();
}

// Without a gift system this falls back to the next-day text. Without string tables, or when a
// text is missing, the key itself is shown.
void DailyGiftTab::SetSubheader() {
    if (!_subheaderText) return;
    const bool sunday = _giftSystem && _giftSystem->GetTodayIndex() == DailyGiftCard::SundayDayIndex;
    const char* key = sunday ? RefreshesKey : NextDayKey;
    _subheaderText->setText(strings() ? strings()->Get(key).value_or(key) : key);
}

void DailyGiftTab::AlignLayouts() {
    if (_timeLeftLayout) _timeLeftLayout->Align();
    if (_subheader) _subheader->Align();
}

// Deactivation drops both subscriptions, so countdown events do not reach a hidden tab. A day
// change missed that way is caught on the next activation, by comparing today's index with the one
// last shown.
void DailyGiftTab::OnActiveChanged(bool active) {
    if (!active) {
        _countdownUpdated = {};
        _countdownFinished = {};
        return;
    }
    if (!_giftSystem) return;
    if (_countdown) {
        // The end is set before subscribing, so the handlers are attached to a countdown that
        // already runs to the current payout.
        _countdown->setEnd(_giftSystem->nextPayout());
        _countdownUpdated = _countdown->updated().Subscribe([this](UI::Core::Countdown&) { CountdownUpdated(); });
        _countdownFinished = _countdown->finished().Subscribe([this](UI::Core::Countdown&) { CountdownFinished(); });
    }
    AlignLayouts();
    const int today = _giftSystem->GetTodayIndex();
    if (_giftSystem->currentTodayIndexShown() == today) return;
    _giftSystem->RefreshRewardsIfNeeded();
    RefreshCardsIfNeeded(false);
    // Stored after the refresh, so that activating the tab again on the same weekday returns early
    // and does not replay the animations.
    _giftSystem->setCurrentTodayIndexShown(today);
}

// Realigns only when the number of characters changes, not on every update. A text going from 8 to
// 7 characters triggers it, while one that stays at 8 does not.
void DailyGiftTab::CountdownUpdated() {
    const std::size_t length = _countdownText ? _countdownText->text().size() : 0;
    if (length == _timerCharCount) return;
    _timerCharCount = length;
    AlignLayouts();
}

void DailyGiftTab::CountdownFinished() {
    if (!_giftSystem || _giftSystem->currentTodayIndexShown() == _giftSystem->GetTodayIndex()) return;
    _giftSystem->RefreshRewardsIfNeeded();
    RefreshCardsIfNeeded(true);
    if (_countdown) _countdown->setEnd(_giftSystem->nextPayout());
}

// Every card is first reset to its plain look without glow, then the unclaimed ones are animated.
// With today = 3 and gifts 2 and 3 unclaimed, a finished countdown animates cards 2 and 3, while
// an activation animates card 3 alone. With today = 0 there is no earlier card in this week to
// animate.
void DailyGiftTab::RefreshCardsIfNeeded(bool countdownFinished) {
    if (!_giftSystem) return;
    const int today = _giftSystem->GetTodayIndex();
    for (DailyGiftCard* card : _cards) {
        card->SetupCard();
        card->SetGlowEffect(false);
    }
    const auto cardAt = [this](int day) -> DailyGiftCard* {
        return day >= 0 && day < static_cast<int>(_cards.size()) ? _cards[static_cast<std::size_t>(day)] : nullptr;
    };
    if (countdownFinished && today > 0 && !_giftSystem->IsGiftClaimed(today - 1))
        if (DailyGiftCard* yesterday = cardAt(today - 1)) AnimateCardIn(*yesterday);
    if (!_giftSystem->IsGiftClaimed(today)) {
        if (DailyGiftCard* card = cardAt(today)) {
            AnimateCardIn(*card);
            Engine::Handle<DailyGiftCard> handle = card;
            // The overload without arguments checks day and claim again when it runs, so a gift
            // claimed during the delay does not start to glow. GlowFrames (20) exceeds
            // CardInFrames (15), so the card is visible again by then.
            Core::Timing::FrameTimer::ExecuteWithDelay(GlowFrames, [handle] {
                if (handle) handle->SetGlowEffect();
            });
        }
    }
    _giftSystem->setDailyGiftWeekSeen(true);
    SetSubheader();
    if (_subheader) _subheader->Align();
}

// Takes the last pooled effect or instantiates one, and only a new one is initialized. Returns
// null when the pool is empty and there is no active scene manager or no template.
UI::Presentation::UnlockEffect* DailyGiftTab::GetUnlockEffect(Engine::Component& target) {
    Engine::Transform* parent = target.transform()->parent();
    UI::Presentation::UnlockEffect* effect = nullptr;
    if (!_unlockEffectPool.empty()) {
        effect = _unlockEffectPool.back();
        _unlockEffectPool.pop_back();
    } else if (Engine::SceneManager* scenes = Engine::SceneManager::active(); scenes && _unlockEffect) {
        effect = scenes->Instantiate(*_unlockEffect, parent);
        effect->Initialize();
    }
    if (!effect) return nullptr;
    // A pooled effect was parked beside the template, so it has to move under the target's parent
    // before the target's anchors and position apply to it. The size is not copied.
    effect->transform()->SetParent(parent, false);
    auto* from = Engine::RectTransform::Of(target.sceneObject());
    auto* to = Engine::RectTransform::Of(effect->sceneObject());
    if (from && to) {
        to->setPivot(from->pivot());
        to->setAnchorMin(from->anchorMin());
        to->setAnchorMax(from->anchorMax());
        to->setAnchoredPosition(from->anchoredPosition());
    }
    return effect;
}

// Hand each effect back once per GetUnlockEffect call: the pool does not filter duplicates, and
// one entered twice could be given to two cards.
void DailyGiftTab::PutUnlockEffect(UI::Presentation::UnlockEffect* effect) {
    if (!effect) return;
    effect->sceneObject()->SetActive(false);
    if (_unlockEffect) effect->transform()->SetParent(_unlockEffect->transform()->parent(), false);
    _unlockEffectPool.push_back(effect);
}

// Hides the card at once and schedules two steps: the card returns after 15 frames and the effect
// starts after 17, two frames later. The effect is taken from the pool now rather than in the
// callback, so two cards animated by one refresh get different effects.
void DailyGiftTab::AnimateCardIn(DailyGiftCard& card) {
    ++_cardsAnimatedIn;
    card.sceneObject()->SetActive(false);
    Engine::Handle<DailyGiftCard> handle = &card;
    Engine::Handle<DailyGiftTab> self = this;
    Engine::Handle<UI::Presentation::UnlockEffect> effect = GetUnlockEffect(card);
    Core::Timing::FrameTimer::ExecuteWithDelay(EffectFrames, [self, effect] {
        if (!effect) return;
        effect->sceneObject()->SetActive(true);
        effect->Play();
        const auto back = [self, effect] {
            if (self && effect) self->PutUnlockEffect(effect.get());
        };
        // The effect returns to the pool once its own duration has passed. With no active
        // scheduler it goes back immediately, which also switches it off.
        if (Engine::RoutineScheduler* scheduler = Engine::RoutineScheduler::active())
            scheduler->Invoke(back, effect->_duration, self.get());
        else back();
    });
    Core::Timing::FrameTimer::ExecuteWithDelay(CardInFrames, [handle] {
        if (!handle) return;
        handle->sceneObject()->SetActive(true);
        Engine::Handle<Engine::Transform> transform = handle->transform();
        // The start scale is set right away, so the card does not appear at its old scale before
        // the tween's first step.
        transform->setLocalScale(Engine::Vector3(CardInFromScale));
        Engine::TweenManager* tweens = Engine::TweenManager::active();
        // Without a tween manager nothing would grow the card, so it goes straight to full size
        // instead of staying at half.
        if (!tweens) {
            transform->setLocalScale(Engine::Vector3(1.0f));
            return;
        }
        // The getter returns the fixed start scale, not the current one, so the tween runs from
        // 0.5 to 1. OutBack passes beyond 1 before settling there.
        tweens
            ->To<Engine::Vector3>([] { return Engine::Vector3(CardInFromScale); },
                                  [transform](Engine::Vector3 value) {
                                      if (transform) transform->setLocalScale(value);
                                  },
                                  Engine::Vector3(1.0f), CardInSeconds)
            ->SetEase(Engine::Ease::OutBack, CardInOvershoot);
    });
}

// The copy constructor carries over the template's pointers, and this replaces each with its
// mapped counterpart. A new designer reference needs an entry in the copy constructor, here and in
// Reflect.
void DailyGiftTab::OnCloned(const Engine::CloneMap& map) {
    UI::Core::TabPage::OnCloned(map);
    _cardTemplateSmall = map.Map(_cardTemplateSmall);
    _cardTemplateBig = map.Map(_cardTemplateBig);
    _cardsLayout = map.Map(_cardsLayout);
    _headerText = map.Map(_headerText);
    _subheaderText = map.Map(_subheaderText);
    _countdown = map.Map(_countdown);
    _countdownText = map.Map(_countdownText);
    _timeLeftLayout = map.Map(_timeLeftLayout);
    _subheader = map.Map(_subheader);
    _unlockEffect = map.Map(_unlockEffect);
}

// Registers the designer fields under their string names; runtime state such as _cards and the
// effect pool stays out.
void DailyGiftTab::Reflect(Engine::TypeBuilder<DailyGiftTab>& t) {
    t.Name("DailyGiftTab")
        .Base<UI::Core::TabPage>()
        .Field("_cardTemplateSmall", &DailyGiftTab::_cardTemplateSmall)
        .Field("_cardTemplateBig", &DailyGiftTab::_cardTemplateBig)
        .Field("_cardsLayout", &DailyGiftTab::_cardsLayout)
        .Field("_headerText", &DailyGiftTab::_headerText)
        .Field("_subheaderText", &DailyGiftTab::_subheaderText)
        .Field("_countdown", &DailyGiftTab::_countdown)
        .Field("_countdownText", &DailyGiftTab::_countdownText)
        .Field("_timeLeftLayout", &DailyGiftTab::_timeLeftLayout)
        .Field("_subheader", &DailyGiftTab::_subheader)
        .Field("_unlockEffect", &DailyGiftTab::_unlockEffect)
        .Method("InitializeType", &DailyGiftTab::InitializeType);
}

} // namespace Vellgate::LiveOps::Views::Dailies
