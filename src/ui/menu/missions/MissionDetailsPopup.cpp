/*
 * Lets the player look over a mission and its team before starting it, redrawing the popup from
 * one calculation. Loaded gathers the services, Showing gives the slider its services and rewards
 * and draws without animation, and GainedFocus draws again with animation, so a crew changed in
 * between is picked up. UpdateUI is the shared path: button and duration, bar, power number, then
 * team cards. The bar, the power number and the duration colour each keep one tween in a member,
 * and a new one replaces the old. Hid undoes the visit: cards, unconfirmed crew, remembered
 * multiplier and tweens.
 */
#include "ui/menu/missions/MissionDetailsPopup.h"

#include "core/util/MiscExtensions.h"
#include "crew/abilities/MissionAbilityCalculation.h"
#include "economy/Wallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "hideout/IColorAffinity.h"
#include "hideout/assignments/AssignmentService.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/missions/MissionService.h"
#include "localization/IStrings.h"
#include "onboarding/OnboardingSaveKey.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/IUISystem.h"
#include "ui/core/ViewFonts.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/missions/MissionDetailsServices.h"
#include "ui/menu/missions/MissionRewardSlider.h"
#include "ui/menu/missions/MissionStartButton.h"
#include "ui/menu/missions/MissionTeamCard.h"
#include "ui/menu/missions/MissionTweens.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::UI::Menu::Missions {

// Copies the designer's fields only: services, team cards and tweens belong to one popup, and a
// shared tween could be killed from the other.
MissionDetailsPopup::MissionDetailsPopup(const MissionDetailsPopup& o)
    : Core::PopupOf<MissionDetailsPayload>(o), _powerSlider(o._powerSlider), _startButton(o._startButton),
      _timeLeftLabel(o._timeLeftLabel), _durationLabel(o._durationLabel), _teamSelectLabel(o._teamSelectLabel),
      _teamCardTemplate(o._teamCardTemplate), _teamContainer(o._teamContainer), _teamLayout(o._teamLayout),
      _timerLayout(o._timerLayout), _lastRewardSliderThreshold(o._lastRewardSliderThreshold),
      _normalDurationColor(o._normalDurationColor), _modifiedDurationColor(o._modifiedDurationColor),
      _startMissionOnboardingSaveKey(o._startMissionOnboardingSaveKey),
      _robotOnboardingSaveKey(o._robotOnboardingSaveKey), _yellowColorAffinity(o._yellowColorAffinity),
      _scrollAnimationTime(o._scrollAnimationTime), _scrollAnimationEasing(o._scrollAnimationEasing),
      _scrollPowerValueAnimationEasing(o._scrollPowerValueAnimationEasing) {}

MissionDetailsPopup::~MissionDetailsPopup() { KillTweens(); }

// Gives each reward an equal share of the bar, filled by how far the power has come from the
// previous requirement to its own. Power 15 against requirements 10, 20 and 40 gives 1 + 0.5 + 0 =
// 1.5, which divided by 3 is 0.5; with a last threshold of 0.9 that becomes 0.45. The rewards must
// come in rising order of requirement, since each span starts where the one before ended.
float MissionDetailsPopup::SliderFill(std::span<const Hideout::Missions::MissionLoot> rewards, float power,
                                      float lastRewardSliderThreshold) {
    if (rewards.empty()) return 0.0f;
    float sum = 0.0f;
    float previous = 0.0f;
    for (const Hideout::Missions::MissionLoot& reward : rewards) {
        const float threshold = static_cast<float>(reward.powerRequirement());
        // A span of zero length is skipped, as it would divide by zero. The clamp turns (15 − 20)
        // / 20 = −0.25 into 0, so an unreached reward takes nothing off the sum.
        if (threshold != previous) sum += std::clamp((power - previous) / (threshold - previous), 0.0f, 1.0f);
        previous = threshold;
    }
    float fill = sum / static_cast<float>(rewards.size());
    // With a threshold below 1, a bar that isn't full stops short of that threshold until the last
    // requirement is met; power 40 in the example gives 3 / 3 = 1 and skips the scaling.
    if (fill < 1.0f) fill *= lastRewardSliderThreshold;
    return fill;
}

void MissionDetailsPopup::Loaded() {
    Core::PopupOf<MissionDetailsPayload>::Loaded();
    if (Core::ViewServices::installed()) {
        // A static pointer shared by the team cards, kept as a raw address: the save game has to
        // outlive the cards that use it.
        MissionTeamCard::inventoryService = &Core::ViewServices::Get<Persistence::Save::ISaveGame>()->inventory();
        if (!_services)
            _services = std::make_shared<MissionDetailsServices>(
                Core::ViewServices::Get<Hideout::Missions::MissionService>(),
                Core::ViewServices::Get<Economy::Wallet>(),
                Core::ViewServices::Get<Hideout::Assignments::AssignmentService>());
    }
}

void MissionDetailsPopup::Showing() {
    Core::PopupOf<MissionDetailsPayload>::Showing();
    if (_teamSelectLabel) _teamSelectLabel->setText(strings().Get("MissionDetailsTeamSelect").value_or(std::string()));
    if (!assignment() || !_services) return;
    if (_powerSlider) {
        // Services go in before the rewards, and both before UpdateUI, which moves this slider.
        _powerSlider->SetServices(_services.get());
        _powerSlider->SetRewards(*assignment());
    }
    UpdateUI(true);
}

void MissionDetailsPopup::GainedFocus() {
    Core::PopupOf<MissionDetailsPayload>::GainedFocus();
    // Worked out before UpdateUI, which passes it on to the start button. It is true only while
    // the start key is not completed and the pending assignee at key 0 has the yellow affinity; an
    // assignee without a colour affinity fails the cast and leaves it false.
    _useOnboardingButtonColors = false;
    if (assignment() && _startMissionOnboardingSaveKey && !_startMissionOnboardingSaveKey->completed()) {
        const auto& pending = assignment()->pendingAssignees();
        const auto first = pending.find(0);
        if (first != pending.end()) {
            const auto* colored = dynamic_cast<const Hideout::IColorAffinity*>(first->second);
            _useOnboardingButtonColors =
                colored && _yellowColorAffinity && colored->colorAffinity() == _yellowColorAffinity;
        }
    }
    if (assignment() && _services) UpdateUI(false);
}

void MissionDetailsPopup::Hid() {
    Core::PopupOf<MissionDetailsPayload>::Hid();
    ClearTeamCards();
    // A started mission keeps its pending crew; otherwise the choice is dropped, so it isn't still
    // there on the next visit.
    if (assignment() && !assignment()->hasBeenStarted()) assignment()->pendingAssignees().clear();
    if (_startButton) _startButton->OnHid();
    // Back to the unmodified value, so a multiplier other than 1 is again seen as a change, and
    // its colour punched, on the next visit.
    _previousDurationMultiplier = 1.0f;
    KillTweens();
}

void MissionDetailsPopup::ClosePopup() { system().CloseCurrentPopup(); }

void MissionDetailsPopup::KillTweens() {
    for (auto* tween : {&_sliderTween, &_powerBoxTween, &_durationPunch}) {
        if (*tween) (*tween)->Kill();
        tween->reset();
    }
}

void MissionDetailsPopup::UpdateUI(bool immediate) {
    if (!assignment() || !_services) return;
    const Crew::Abilities::MissionAbilityCalculation calc = _services->CalculateAssignment(*assignment());
    UpdateStartButton(calc);
    UpdateSliders(static_cast<float>(calc.totalStrength()), immediate);
    UpdateRewardBoxes(calc.totalStrength(), immediate);
    UpdateTeamCards(calc);
    if (_timerLayout) _timerLayout->Align();
}

void MissionDetailsPopup::UpdateStartButton(const Crew::Abilities::MissionAbilityCalculation& calc) {
    Hideout::Missions::MissionAssignment& a = *assignment();
    const Economy::CurrencyItem price = _services->GetMissionStartPrice(a);
    if (_startButton) _startButton->Init(&a, this, price, _services.get());
    if (_durationLabel) _durationLabel->setText(strings().Get("MissionDetailsTimeDuration").value_or(std::string()));
    const float multiplier = calc.totalMissionDurationMultiplier();
    if (_timeLeftLabel) {
        // The multiplier acts on the base duration: 60 minutes with a multiplier of 0.5 show as
        // 30.
        const double minutes =
            static_cast<double>(multiplier * static_cast<float>(a.mission().baseDurationInMinutes()));
        _timeLeftLabel->setText(::Vellgate::Core::Util::MiscExtensions::NicifyTimeString(
            Hideout::Missions::MissionAssignment::Minutes(minutes)));
        Core::ColorAsset* target = multiplier != 1.0f ? _modifiedDurationColor : _normalDurationColor;
        if (target) {
            const Engine::Color color = target->value();
            // The punch marks a change: going from 1 to 0.8 plays it, while a redraw that stays at
            // 0.8 only sets the colour.
            if (multiplier == _previousDurationMultiplier) {
                _timeLeftLabel->setColor(color);
            } else {
                if (_durationPunch) _durationPunch->Kill();
                _durationPunch =
                    MissionTweens::DelayedColorPunch(_timeLeftLabel, color, DurationPunchDelay, DurationPunchDuration);
            }
        }
    }
    _previousDurationMultiplier = multiplier;
    if (_timerLayout) _timerLayout->Align();
    if (!_startButton) return;
    // A price below 1 is free and the wallet isn't asked; otherwise the one price is passed as a
    // span of length 1.
    const bool affordable = price.count() < 1 || _services->CanSpend(std::span(&price, 1));
    if (a.CanStart() && affordable) _startButton->SetEnabled(_useOnboardingButtonColors);
    else _startButton->SetDisabled();
}

void MissionDetailsPopup::UpdateSliders(float power, bool immediate) {
    if (!_powerSlider) return;
    const float fill = SliderFill(assignment()->mission().reward(), power, _lastRewardSliderThreshold);
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // The old tween goes before either path, or it would keep writing over a value set at once.
    if (_sliderTween) {
        _sliderTween->Kill();
        _sliderTween.reset();
    }
    if (immediate || !tweens) {
        _powerSlider->_fillAmount = fill;
        _powerSlider->UpdateSliders();
        return;
    }
    MissionRewardSlider* slider = _powerSlider;
    const int target = static_cast<int>(power);
    _sliderTween = tweens->To<float>([slider] { return slider->currentFillAmount(); },
                                     [slider](float v) { slider->SetAmount(v); }, fill, _scrollAnimationTime);
    _sliderTween->SetEase(_scrollAnimationEasing);
    // When the bar arrives, the number is set outright to the target, ending a number tween that
    // hasn't finished.
    _sliderTween->OnComplete([this, target] { UpdateRewardBoxes(target, true); });
}

void MissionDetailsPopup::UpdateRewardBoxes(int power, bool immediate) {
    if (!_powerSlider) return;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (immediate || !tweens) {
        if (_powerBoxTween) {
            _powerBoxTween->Kill();
            _powerBoxTween.reset();
        }
        // Also the start value of the next number tween, so it must follow what is displayed: with
        // 20 shown and a new power of 35, the tween counts up from 20.
        _currentAnimatedTotalStrength = power;
        _powerSlider->UpdatePowerLevel(static_cast<float>(power));
        return;
    }
    if (_powerBoxTween) _powerBoxTween->Kill();
    _powerBoxTween = tweens->To<int>([this] { return _currentAnimatedTotalStrength; },
                                     [this](int v) {
                                         _currentAnimatedTotalStrength = v;
                                         _powerSlider->UpdatePowerLevel(static_cast<float>(v));
                                     },
                                     power, _scrollAnimationTime);
    _powerBoxTween->SetEase(_scrollPowerValueAnimationEasing);
}

void MissionDetailsPopup::ClearTeamCards() {
    // Forgets the card pointers before the objects behind them are destroyed. The children are
    // walked from the last, so removing one doesn't shift those still to come.
    _teamCards.clear();
    if (_teamContainer)
        for (int i = _teamContainer->childCount() - 1; i >= 0; --i)
            Engine::Object::Destroy(_teamContainer->GetChild(i)->sceneObject());
}

void MissionDetailsPopup::UpdateTeamCards(const Crew::Abilities::MissionAbilityCalculation& calc) {
    Hideout::Missions::MissionAssignment& a = *assignment();
    const auto& slots = a.mission().slots();
    const auto data = calc.assigneeData();
    // With no robot key set, the abilities count as unlocked.
    const bool abilityUnlocked = !_robotOnboardingSaveKey || _robotOnboardingSaveKey->completed();
    // Slot i goes with entry i of the calculation; a missing entry or another kind of assignee
    // gives null, which stands for an empty slot.
    auto assigneeAt = [&](std::size_t i) -> Hideout::IMissionAssignee* {
        return i < data.size() ? dynamic_cast<Hideout::IMissionAssignee*>(data[i].assignee) : nullptr;
    };
    // Cards are rebuilt only when their number doesn't match the slots, for instance on the first
    // draw after Hid cleared them.
    if (_teamCards.size() != slots.size()) {
        ClearTeamCards();
        Engine::SceneManager* scenes = Engine::SceneManager::active();
        if (!_teamCardTemplate || !scenes) return;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            MissionTeamCard* card = scenes->Instantiate(*_teamCardTemplate, _teamContainer);
            Core::ViewFonts::Share(*sceneObject(), *card->sceneObject());
            card->sceneObject()->SetActive(true);
            card->Init(static_cast<int>(i), slots[i], &a, assigneeAt(i), calc, abilityUnlocked);
            _teamCards.push_back(card);
        }
    } else {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            Hideout::IMissionAssignee* assignee = assigneeAt(i);
            // The same assignee needs only new numbers. A changed one, or an empty slot, goes
            // through the full Init.
            if (assignee == _teamCards[i]->assignedAssignee() && assignee) _teamCards[i]->RefreshCalculation(calc);
            else _teamCards[i]->Init(static_cast<int>(i), slots[i], &a, assignee, calc, abilityUnlocked);
        }
    }
    if (_teamLayout) _teamLayout->Align();
}

// Swaps the source's scene parts for the clone's. Colours, onboarding keys and the yellow affinity
// aren't mapped and stay shared.
void MissionDetailsPopup::OnCloned(const Engine::CloneMap& map) {
    Core::PopupOf<MissionDetailsPayload>::OnCloned(map);
    _powerSlider = map.Map(_powerSlider);
    _startButton = map.Map(_startButton);
    _timeLeftLabel = map.Map(_timeLeftLabel);
    _durationLabel = map.Map(_durationLabel);
    _teamSelectLabel = map.Map(_teamSelectLabel);
    _teamCardTemplate = map.Map(_teamCardTemplate);
    _teamContainer = map.Map(_teamContainer);
    _teamLayout = map.Map(_teamLayout);
    _timerLayout = map.Map(_timerLayout);
}

void MissionDetailsPopup::Reflect(Engine::TypeBuilder<MissionDetailsPopup>& t) {
    using P = MissionDetailsPopup;
    t.Name("MissionDetailsPopup")
        .Base<Core::Popup>()
        .Field("_powerSlider", &P::_powerSlider)
        .Field("_startButton", &P::_startButton)
        .Field("_timeLeftLabel", &P::_timeLeftLabel)
        .Field("_durationLabel", &P::_durationLabel)
        .Field("_teamSelectLabel", &P::_teamSelectLabel)
        .Field("_teamCardTemplate", &P::_teamCardTemplate)
        .Field("_teamContainer", &P::_teamContainer)
        .Field("_teamLayout", &P::_teamLayout)
        .Field("_timerLayout", &P::_timerLayout)
        .Field("_lastRewardSliderThreshold", &P::_lastRewardSliderThreshold)
        .Field("_normalDurationColor", &P::_normalDurationColor)
        .Field("_modifiedDurationColor", &P::_modifiedDurationColor)
        .Field("_startMissionOnboardingSaveKey", &P::_startMissionOnboardingSaveKey)
        .Field("_robotOnboardingSaveKey", &P::_robotOnboardingSaveKey)
        .Field("_yellowColorAffinity", &P::_yellowColorAffinity)
        .Field("_scrollAnimationTime", &P::_scrollAnimationTime)
        .Field("_scrollAnimationEasing", &P::_scrollAnimationEasing)
        .Field("_scrollPowerValueAnimationEasing", &P::_scrollPowerValueAnimationEasing);
}

} // namespace Vellgate::UI::Menu::Missions
