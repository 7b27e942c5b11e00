/*
 * Plays the count-up of gained talent points as a coroutine that waits first for a flying icon and
 * then for a tween sequence. Showing has to run before each StartCountUp, because it splits the
 * gain into the segment fields that the sequence is built from. Building uses those fields up:
 * _fromTierPoints moves forward while steps are queued, before the first of them plays. The
 * sequence's callbacks look the view up through a handle when they fire, so they do nothing once
 * it is gone. The tier thresholds come from a service that Loaded takes from a provider shared by
 * all views.
 */
#include "ui/menu/TalentPointSlideIn.h"

#include "crew/ITalentService.h"
#include "crew/TalentTier.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/MovingIcon.h"
#include "ui/core/UISlider.h"
#include "ui/core/tweens/OverlayUIBounceAndFlashTween.h"

#include <cmath>
#include <string>

namespace Vellgate::UI::Menu {

namespace {

// One provider for all views, built on first use so that a call during static initialisation still
// finds it constructed.
Engine::Provider<Crew::ITalentService>& TalentServiceProvider() {
    static Engine::Provider<Crew::ITalentService> provider;
    return provider;
}

// Rounds to the nearest point, halves away from zero, so the shown number changes midway between
// two points: 12.4 shows 12 and 12.5 shows 13.
std::string Whole(float value) { return std::to_string(std::lround(value)); }

// The part of its segment progress has covered; a segment of no length is
// full.
float Fraction(int from, int to, float progress) {
    // Keeps the division below from running on zero. Otherwise from 10, to 20 and progress 15 give
    // 0.5; the result is not clamped here.
    if (to == from) return 1.0f;
    return (progress - static_cast<float>(from)) / static_cast<float>(to - from);
}

void SetAlpha(Engine::Label* label, float alpha) {
    Engine::Color color = label->color();
    color.a = alpha;
    label->setColor(color);
}

} // namespace

// Defined here, like the destructor, because the header only forward-declares IUISound and
// unique_ptr needs the full type to delete it.
TalentPointSlideIn::TalentPointSlideIn() = default;

// The unique_ptr members rule out a defaulted copy, so a new designer field has to be added here
// by hand or clones get its default. The copied pointers still refer to the template's objects
// until OnCloned maps them.
TalentPointSlideIn::TalentPointSlideIn(const TalentPointSlideIn& other)
    : SlideInOf(other), _pointSlider(other._pointSlider),
      _talentPointMovingIconTarget(other._talentPointMovingIconTarget), _talentTierText(other._talentTierText),
      _talentTierIcon(other._talentTierIcon), _bounceAndFlashEffect(other._bounceAndFlashEffect),
      _movingIcon(other._movingIcon), _countUpNoFlashDuration(other._countUpNoFlashDuration),
      _countUpPreFlashDuration(other._countUpPreFlashDuration), _flashDelay(other._flashDelay),
      _countUpPostFlashDuration(other._countUpPostFlashDuration), _endDelay(other._endDelay),
      _countUpEase(other._countUpEase), _tierFadeDuration(other._tierFadeDuration),
      _movingIconSpeed(other._movingIconSpeed), _speedUpMultiplierPerTap(other._speedUpMultiplierPerTap),
      _tierChangeAudioDefinition(other._tierChangeAudioDefinition),
      _tierCountUpAudioDefinition(other._tierCountUpAudioDefinition) {}

TalentPointSlideIn::~TalentPointSlideIn() = default;

// Only stores the provider. It is called in Loaded, so a view that has already loaded keeps the
// service it got then.
void TalentPointSlideIn::InitializeType(Engine::Provider<Crew::ITalentService> talentService) {
    TalentServiceProvider() = std::move(talentService);
}

void TalentPointSlideIn::ResetTypeForTests() { TalentServiceProvider() = {}; }

// With thresholds 10, 20 and 30, going from 5 to 25 gives from 0, passed 10 and 20, and to 30.
// Going from 5 to 20 also passes 10 and 20 but ends with to 20, a segment of no length.
TalentPointSlideIn::PointLimits TalentPointSlideIn::FindPointLimits(const std::vector<int>& thresholds,
                                                                    int oldPointsAmount, int newPointsAmount) {
    PointLimits limits;
    for (int p : thresholds) {
        // A threshold equal to the old amount is the start and not a passed tier, so a tier
        // reached earlier does not flash again. In ascending order the last such threshold wins.
        if (p <= oldPointsAmount) {
            limits.from = p;
            continue;
        }
        if (p <= newPointsAmount) limits.passed.push_back(p);
        limits.to = p;
        // Stops at the first threshold that reaches the new amount; going on would overwrite to
        // with a later tier.
        if (p >= newPointsAmount) break;
    }
    return limits;
}

// Lists the thresholds in the service's tier order without sorting, while FindPointLimits relies
// on ascending values. Without a service the list is empty, which leaves all limits at 0.
std::vector<int> TalentPointSlideIn::Thresholds() const {
    std::vector<int> thresholds;
    if (!_talentService) return thresholds;
    for (int i = 0; i < _talentService->numberOfTalentTiers(); ++i)
        thresholds.push_back(_talentService->GetTalentTier(i).pointsToUnlock());
    return thresholds;
}

void TalentPointSlideIn::Loaded() {
    if (auto& provider = TalentServiceProvider()) _talentService = provider();
}

void TalentPointSlideIn::Showing() {
    // Drops the speed that taps built up during an earlier showing.
    _playSpeed = 1.0f;
    PointLimits limits = FindPointLimits(Thresholds(), payload().startPointAmount, payload().newPointAmount);
    _fromTierPoints = limits.from;
    _passedTiers = std::move(limits.passed);
    _toTierPoints = limits.to;
    // Shows the first segment before anything moves. From 5 to 25 with tiers at 10, 20 and 30 this
    // is Refresh(0, 10, 5), so the bar starts half full.
    Refresh(_fromTierPoints, _passedTiers.empty() ? _toTierPoints : _passedTiers.front(),
            static_cast<float>(payload().startPointAmount));
    _tierChangeAudioInstance = system().CreateSound(_tierChangeAudioDefinition);
    _tierCountUpAudioInstance = system().CreateSound(_tierCountUpAudioDefinition);
}

// The sequence's sound callbacks test these pointers when they fire, so one that comes after this
// point is skipped.
void TalentPointSlideIn::Hid() {
    _tierChangeAudioInstance.reset();
    _tierCountUpAudioInstance.reset();
}

void TalentPointSlideIn::Refresh(int from, int to, float progress) {
    if (_pointSlider) {
        _pointSlider->SetText(Whole(progress), "/" + std::to_string(to));
        _pointSlider->setValue(Fraction(from, to, progress));
    }
    if (_talentTierText) _talentTierText->setText(std::to_string(to));
}

// The per-frame part of Refresh. It leaves the tier text alone, so a full Refresh is needed
// whenever the count moves to another threshold.
void TalentPointSlideIn::RefreshPartial(int from, int to, float progress) {
    if (!_pointSlider) return;
    _pointSlider->SetText(Whole(progress));
    _pointSlider->setValue(Fraction(from, to, progress));
}

void TalentPointSlideIn::StartCountUp() {
    // Raised first, so the flag already holds when the first step of CountUp runs.
    _isCountingUp = true;
    StartRoutine(CountUp());
}

// Applies the new speed to whatever is running now and keeps it in _playSpeed for steps that have
// not begun. Two taps at the default multiplier of 2 give a speed of 4.
void TalentPointSlideIn::SpeedUpCountUp() {
    _playSpeed *= _speedUpMultiplierPerTap;
    if (_movingIcon) _movingIcon->SetMovingSpeed(_playSpeed);
    if (_countingUpSequence) _countingUpSequence->SetTimeScale(_playSpeed);
}

Engine::Routine TalentPointSlideIn::CountUp() {
    const Payload& p = payload();
    // If the icon, its origin or its target is missing, the flight is skipped and the count starts
    // at once.
    if (_movingIcon && p.movingIconOrigin && _talentPointMovingIconTarget) {
        // The flag is shared with the callback, so the callback can still write to it if the
        // routine has already been destroyed.
        auto arrived = std::make_shared<bool>(false);
        _movingIcon->SetIcon(p.talentSprite);
        _movingIcon->Move(*p.movingIconOrigin, *_talentPointMovingIconTarget, _movingIconSpeed, true,
                          [arrived] { *arrived = true; });
        // Passes on taps made before the flight began.
        _movingIcon->SetMovingSpeed(_playSpeed);
        while (!*arrived)
            co_yield nullptr;
    }
    // Built only after the flight. Without an active tween manager there is no sequence, but the
    // end delay and the callback still follow.
    if (auto sequence = BuildCountUpSequence()) {
        sequence->SetTimeScale(_playSpeed);
        // Kept in the field so that SpeedUpCountUp can reach the running sequence.
        _countingUpSequence = sequence;
        // Nothing to count (only its refresh): done at once.
        if (sequence->duration() <= 0.0f) sequence->Complete();
        else co_yield sequence;
    }
    _countingUpSequence = nullptr;
    // Divides by the speed reached so far: the default 0.5 at speed 4 waits 0.125 seconds.
    co_yield Engine::WaitForSeconds(_endDelay / _playSpeed);
    // Cleared before the callback, so code run from onCountUpEnded already sees the count as
    // finished.
    _isCountingUp = false;
    if (payload().onCountUpEnded) payload().onCountUpEnded();
}

// Queues all steps now for playing later, which is why the callbacks capture start, tier and to by
// value: the locals have moved on or are gone by then.
std::shared_ptr<Engine::Sequence> TalentPointSlideIn::BuildCountUpSequence() {
    Engine::TweenManager* manager = Engine::TweenManager::active();
    if (!manager) return nullptr;
    const Engine::Handle<TalentPointSlideIn> self = this;
    // Makes one counting tween: from and to fix the bar's segment, start and end the numbers
    // counted. The value sits in a shared_ptr because the getter and setter both use it after this
    // function has returned.
    auto counted = [self](int from, int to, float start, float end, float duration) {
        auto value = std::make_shared<float>(start);
        return Engine::TweenManager::active()->To<float>([value] { return *value; },
                                                         [self, value, from, to](float v) {
                                                             *value = v;
                                                             if (TalentPointSlideIn* view = self.get())
                                                                 view->RefreshPartial(from, to, v);
                                                         },
                                                         end, duration);
    };
    auto sequence = manager->CreateSequence();
    int start = payload().startPointAmount;
    const bool achievedNewTier = !_passedTiers.empty();
    // From 5 to 25 with tiers at 10, 20 and 30, the loop queues 5 to 10 on segment 0 to 10, then
    // 10 to 20 on segment 10 to 20. The code after it queues 20 to 25 on segment 20 to 30. Each
    // passed tier takes the same time, however many points it spans.
    for (int tier : _passedTiers) {
        sequence->AppendCallback([self, start, tier] {
            if (TalentPointSlideIn* view = self.get()) view->Refresh(start, tier, static_cast<float>(start));
        });
        sequence->AppendCallback([self] {
            if (TalentPointSlideIn* view = self.get(); view && view->_tierCountUpAudioInstance)
                view->_tierCountUpAudioInstance->Play();
        });
        sequence->Append(counted(_fromTierPoints, tier, static_cast<float>(start), static_cast<float>(tier),
                                 _countUpPreFlashDuration));
        sequence->AppendCallback([self] {
            if (TalentPointSlideIn* view = self.get(); view && view->_tierCountUpAudioInstance)
                view->_tierCountUpAudioInstance->Stop();
        });
        sequence->AppendCallback([self] {
            if (TalentPointSlideIn* view = self.get()) view->TierUpFlash();
        });
        // The flash plays in a sequence of its own, so only this gap holds the next segment back.
        // Taps speed up the gap but not the fade.
        sequence->AppendInterval(_flashDelay);
        // Moves on at build time, so the next tween gets the right segment start. A second build
        // without Showing in between would start from the last passed tier.
        _fromTierPoints = tier;
        start = tier;
    }
    const int to = _toTierPoints;
    sequence->AppendCallback([self, start, to] {
        if (TalentPointSlideIn* view = self.get()) view->Refresh(start, to, static_cast<float>(start));
    });
    const int target = payload().newPointAmount;
    // A gain that ends on a threshold was already counted in full by the loop: from 5 to 20 with a
    // tier at 20, start is 20 here and no tween is added.
    if (start != target)
        sequence->Append(counted(_fromTierPoints, to, static_cast<float>(start), static_cast<float>(target),
                                 achievedNewTier ? _countUpPostFlashDuration : _countUpNoFlashDuration));
    sequence->SetEase(_countUpEase);
    return sequence;
}

// Fades the tier text out and in, plays the sound and bounces the icon; each part is left out when
// its objects are missing. The text still names the threshold just reached, as the next one is
// written by the Refresh after the flash delay.
void TalentPointSlideIn::TierUpFlash() {
    Engine::TweenManager* manager = Engine::TweenManager::active();
    if (_talentTierText && manager) {
        Engine::Label* label = _talentTierText;
        auto fade = [manager, label](float to, float duration) {
            return manager->To<float>([label] { return label->color().a; }, [label](float a) { SetAlpha(label, a); },
                                      to, duration);
        };
        auto flash = manager->CreateSequence();
        flash->Append(fade(0.0f, _tierFadeDuration * 0.5f));
        flash->Append(fade(1.0f, _tierFadeDuration * 0.5f));
        // The fade's lambdas hold a bare label pointer with no handle to check, so the flash is
        // tied to the label's object instead.
        flash->SetLink(label->sceneObject());
    }
    if (_tierChangeAudioInstance) _tierChangeAudioInstance->Play();
    if (_bounceAndFlashEffect && _talentTierIcon)
        _bounceAndFlashEffect->Animate(_talentTierIcon->sceneObject()->transform(), _talentTierIcon);
}

// Points the copied references at the clone's own objects. _bounceAndFlashEffect is not mapped
// here and keeps the copied pointer.
void TalentPointSlideIn::OnCloned(const Engine::CloneMap& map) {
    SlideInOf::OnCloned(map);
    _pointSlider = map.Map(_pointSlider);
    _talentPointMovingIconTarget = map.Map(_talentPointMovingIconTarget);
    _talentTierText = map.Map(_talentTierText);
    _talentTierIcon = map.Map(_talentTierIcon);
    _movingIcon = map.Map(_movingIcon);
}

// Registers the same fields that the copy constructor takes; a new designer field belongs in both
// lists.
void TalentPointSlideIn::Reflect(Engine::TypeBuilder<TalentPointSlideIn>& t) {
    t.Name("TalentPointSlideIn")
        .Base<Core::SlideInBase>()
        .Field("_pointSlider", &TalentPointSlideIn::_pointSlider)
        .Field("_talentPointMovingIconTarget", &TalentPointSlideIn::_talentPointMovingIconTarget)
        .Field("_talentTierText", &TalentPointSlideIn::_talentTierText)
        .Field("_talentTierIcon", &TalentPointSlideIn::_talentTierIcon)
        .Field("_bounceAndFlashEffect", &TalentPointSlideIn::_bounceAndFlashEffect)
        .Field("_movingIcon", &TalentPointSlideIn::_movingIcon)
        .Field("_countUpNoFlashDuration", &TalentPointSlideIn::_countUpNoFlashDuration)
        .Field("_countUpPreFlashDuration", &TalentPointSlideIn::_countUpPreFlashDuration)
        .Field("_flashDelay", &TalentPointSlideIn::_flashDelay)
        .Field("_countUpPostFlashDuration", &TalentPointSlideIn::_countUpPostFlashDuration)
        .Field("_endDelay", &TalentPointSlideIn::_endDelay)
        .Field("_countUpEase", &TalentPointSlideIn::_countUpEase)
        .Field("_tierFadeDuration", &TalentPointSlideIn::_tierFadeDuration)
        .Field("_movingIconSpeed", &TalentPointSlideIn::_movingIconSpeed)
        .Field("_speedUpMultiplierPerTap", &TalentPointSlideIn::_speedUpMultiplierPerTap)
        .Field("_tierChangeAudioDefinition", &TalentPointSlideIn::_tierChangeAudioDefinition)
        .Field("_tierCountUpAudioDefinition", &TalentPointSlideIn::_tierCountUpAudioDefinition);
}

} // namespace Vellgate::UI::Menu
