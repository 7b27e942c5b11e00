/*
 * Works out where a run's XP started within the season, draws that state, then plays the way to
 * the present total as a list of bar fills. Showing stores the totals before and after the run
 * together with both gains, and AnimateXpCountUp relies on them, so it must come after Showing,
 * and Showing after Init. Each of the two reads the season layout anew through ReadSeason. The
 * count-up first collects the tiers and bank steps it will cross, then waits for one Fill after
 * another, while the badge's number fades alongside.
 */
#include "ui/run/SeasonPassDisplay.h"

#include "engine/base/MathUtil.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progression/ISeasonPassService.h"
#include "localization/StringID.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/UISlider.h"
#include "ui/core/tweens/UIBounceAndFlashTween.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Vellgate::UI::Run {

namespace {

using Localization::StringID;

// A float as the game writes numbers without a format: the shortest digits
// that read back as the same value ("10", "12.5").
std::string FloatText(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The characters are not null-terminated, so the string is built from the range; if they did
    // not fit, std::to_string takes over.
    return error == std::errc{} ? std::string(buffer, end) : std::to_string(value);
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Lets the strip run with icons that were never assigned: a null object is skipped.
void SetObjectActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

// The service, strings, XP totals and badge state keep their defaults, so a copy needs its own
// Init. The object pointers still name the template's objects until OnCloned maps them. A new
// designer field has to be added here as well, or copies lose its value.
SeasonPassDisplay::SeasonPassDisplay(const SeasonPassDisplay& other)
    : Engine::Behaviour(other), _backgroundImage(other._backgroundImage),
      _additionalXPSlider(other._additionalXPSlider), _regularXPSlider(other._regularXPSlider),
      _xpAmount(other._xpAmount), _tier(other._tier), _baseCountUpDuration(other._baseCountUpDuration),
      _endDelay(other._endDelay), _anchorToBottom(other._anchorToBottom), _animateInDuration(other._animateInDuration),
      _bounceAndFlashEffect(other._bounceAndFlashEffect), _tierImage(other._tierImage), _bankIcon(other._bankIcon),
      _bankFullIcon(other._bankFullIcon), _tierFadeDuration(other._tierFadeDuration) {}

void SeasonPassDisplay::Init(std::shared_ptr<LiveOps::Progression::ISeasonPassService> seasonPassService,
                             const Localization::IStrings* strings) {
    _seasonPassService = std::move(seasonPassService);
    _strings = strings;
    // The flash writes into the badge's material: the badge gets its own.
    if (_tierImage && _tierImage->material())
        _tierImage->setMaterial(std::make_shared<Engine::Material>(*_tierImage->material()));
    // Read before a count-up can run, because AnimateXpCountUp sets the handle to 0 and Showing
    // restores it from this value.
    if (_regularXPSlider) _regularXpHandleSize = _regularXPSlider->handleSize();
    SetObjectActive(_bankFullIcon, false);
}

void SeasonPassDisplay::SetActive(bool active) { SetObjectActive(sceneObject(), active); }

// Takes a snapshot of the season, or nothing when there is no service or no layout. Free tiers 100
// and 250 with premium tiers 100 and 400 become 100, 250, 400. A bank requirement of 450 then
// gives a step of 50, and three bank steps put the cap at 550.
std::optional<SeasonPassDisplay::Season> SeasonPassDisplay::ReadSeason() const {
    LiveOps::Progression::SeasonXpLayout layout;
    if (!_seasonPassService || !_seasonPassService->TryGetSeasonXpLayout(layout)) return std::nullopt;
    Season season;
    season.xpInSeason = layout.xpInSeason;
    for (const auto* track : {&layout.freeTrack, &layout.premiumTrack})
        season.tiers.insert(season.tiers.end(), track->begin(), track->end());
    // std::unique removes only neighbouring duplicates, so the sort has to come first.
    std::sort(season.tiers.begin(), season.tiers.end());
    season.tiers.erase(std::unique(season.tiers.begin(), season.tiers.end()), season.tiers.end());
    season.last = season.tiers.empty() ? 0 : season.tiers.back();
    if (layout.bankRequiredXp) {
        const std::int64_t step = static_cast<std::int64_t>(*layout.bankRequiredXp) - season.last;
        if (step > 0) {
            season.bankStep = step;
            // A negative step count is taken as 0, which leaves the cap at the last tier, so the
            // count-up finds the bank full at its first step.
            season.bankCap = season.last + static_cast<std::int64_t>(std::max(layout.bankSteps, 0)) * step;
        }
    }
    int complete = 0;
    if (_seasonPassService->TryGetXpRequiredToCompleteCurrentSeason(true, complete)) season.completeXp = complete;
    return season;
}

// Shows one of three icons and hides the other two. Full is tested first, then a tier above
// tierCount selects the bank icon; otherwise the number is written. Callers use this to force a
// state: (1, 0, false) gives the bank. _badgeTier changes only with a numbered badge and otherwise
// keeps its last number.
void SeasonPassDisplay::UpdateTierIcon(int tier, int tierCount, bool isFull) {
    Engine::SceneObject* badge = _tierImage ? _tierImage->sceneObject() : nullptr;
    if (isFull) {
        SetObjectActive(badge, false);
        SetObjectActive(_bankFullIcon, true);
        SetObjectActive(_bankIcon, false);
        _badge = Badge::Full;
        return;
    }
    SetObjectActive(_bankFullIcon, false);
    if (tierCount < tier) {
        SetObjectActive(badge, false);
        SetObjectActive(_bankIcon, true);
        _badge = Badge::Bank;
        return;
    }
    if (_tier) _tier->setText(std::to_string(tier));
    SetObjectActive(badge, true);
    SetObjectActive(_bankIcon, false);
    _badge = Badge::Tier;
    _badgeTier = tier;
}

void SeasonPassDisplay::SetBars(float regular, float additional) {
    if (_regularXPSlider) _regularXPSlider->setValue(regular);
    if (_additionalXPSlider) _additionalXPSlider->setValue(additional);
}

void SeasonPassDisplay::SetText(const std::string& text) {
    if (_xpAmount) _xpAmount->setText(text);
}

// Writes the share of max as a whole number, so 0.4 of 50 reads "20/50". The product is rounded in
// double, and a half goes to the even neighbour: 0.5 of 5 gives 2.
void SeasonPassDisplay::SetAmount(float value, std::int64_t max) {
    const double gained = std::nearbyint(static_cast<double>(max) * value); // halves to even
    SetText(std::to_string(static_cast<std::int64_t>(gained)) + "/" + FloatText(static_cast<float>(max)));
}

// Draws the state before the run. The service's total must already contain the run's XP, since
// both gains are subtracted from it here. With tiers 100 and 250 and 120 XP before the run, the
// second tier is current: the text is "20/150", the bars stand at about 0.13 and the badge shows
// 1, the number of tiers passed.
void SeasonPassDisplay::Showing(int gainedXp, int gainedXpFromMultiplier) {
    if (_regularXPSlider) _regularXPSlider->setHandleSize(_regularXpHandleSize);
    _regularXpGained = gainedXp;
    _multiplierXpGained = gainedXpFromMultiplier;
    const std::optional<Season> season = ReadSeason();
    if (!season) {
        SetText(_strings ? Core::LocalizedText::Of(*_strings, StringID::SeasonPassExpired) : std::string());
        SetBars(0.0f, 0.0f);
        SetObjectActive(_tierImage ? _tierImage->sceneObject() : nullptr, false);
        SetObjectActive(_bankIcon, false);
        SetObjectActive(_bankFullIcon, false);
        _badge = Badge::Hidden;
        _xpBeforeRun = _xpAfterRun = 0;
        return;
    }
    _xpAfterRun = season->xpInSeason;
    // The gains may be negative or larger than the season's XP: never below 0.
    const std::int64_t gained = static_cast<std::int64_t>(gainedXp) + gainedXpFromMultiplier;
    // The totals are unsigned, so the comparison comes before the subtraction: a gain of 50
    // against a total of 30 gives 0 instead of wrapping round. A negative gain is added back.
    if (gained >= 0) _xpBeforeRun = _xpAfterRun >= static_cast<std::uint64_t>(gained) ? _xpAfterRun - gained : 0;
    else _xpBeforeRun = _xpAfterRun + static_cast<std::uint64_t>(-gained);
    const int tierCount = static_cast<int>(season->tiers.size());
    std::int64_t previous = 0;
    for (int i = 0; i < tierCount; ++i) {
        const std::int64_t required = season->tiers[static_cast<std::size_t>(i)];
        // Tiers requiring 0 are never the current one but still count in the index, so the badge
        // number includes them.
        if (required > 0 && static_cast<std::uint64_t>(required) > _xpBeforeRun) {
            const auto done = static_cast<std::int64_t>(_xpBeforeRun) - previous;
            const std::int64_t needed = required - previous;
            SetText(std::to_string(done) + "/" + std::to_string(needed));
            const float bar = static_cast<float>(done) / static_cast<float>(needed);
            SetBars(bar, bar);
            UpdateTierIcon(i, tierCount, false);
            return;
        }
        previous = required;
    }
    const bool full = season->bankStep <= 0 ||
                      (season->completeXp && _xpBeforeRun >= static_cast<std::uint64_t>(*season->completeXp));
    if (full) {
        SetText(_strings ? Core::LocalizedText::Of(*_strings, StringID::SeasonBankFull) : std::string());
        SetBars(1.0f, 1.0f);
        UpdateTierIcon(0, 0, true);
        return;
    }
    const auto step = static_cast<float>(season->bankStep);
    // Every tier has been passed by now, so the difference does not wrap. With the last tier at
    // 250, a step of 50 and 320 XP, 70 lie past it, one whole step is removed and 20 remain:
    // "20/50", bars at 0.4.
    const float past = static_cast<float>(_xpBeforeRun - static_cast<std::uint64_t>(season->last));
    const float inStep = past - std::floor(past / step) * step;
    // One tier against a count of 0 selects the bank icon.
    UpdateTierIcon(1, 0, false);
    SetText(FloatText(inStep) + "/" + std::to_string(season->bankStep));
    SetBars(inStep / step, inStep / step);
}

// Moves the given bars and the amount text together from one share to another; a null bar is left
// alone, which is how the multiplier's XP moves the back bar only. The time follows the distance:
// a quarter of the bar takes a quarter of _baseCountUpDuration.
Engine::Routine SeasonPassDisplay::Fill(Core::UISlider* front, Core::UISlider* back, float from, float to,
                                        std::int64_t max) {
    // As a tween: it moves from the next frame on, and whoever waits for it
    // goes on the frame after it has arrived.
    const float duration = (to - from) * _baseCountUpDuration;
    for (float elapsed = 0.0f; elapsed < duration;) {
        co_yield nullptr;
        elapsed += Engine::Time::deltaTime();
        const float value = Engine::Lerp(from, to, Clamp01(elapsed / duration));
        if (front) front->setValue(value);
        if (back) back->setValue(value);
        SetAmount(value, max);
    }
    // Sets the exact end, also when from equals to and the loop never ran.
    if (front) front->setValue(to);
    if (back) back->setValue(to);
    SetAmount(to, max);
    co_yield nullptr;
}

// Fades the tier number out over the first half of the duration and in over the second. Only alpha
// is written, onto the label's current colour, and it ends at exactly 1 even with a duration of 0.
Engine::Routine SeasonPassDisplay::FadeTier() {
    if (!_tier) co_return;
    const float half = _tierFadeDuration * 0.5f;
    for (const auto [from, to] : {std::pair{1.0f, 0.0f}, std::pair{0.0f, 1.0f}}) {
        for (float elapsed = 0.0f; elapsed < half;) {
            elapsed += Engine::Time::deltaTime();
            Engine::Color color = _tier->color();
            color.a = Engine::Lerp(from, to, half > 0.0f ? Clamp01(elapsed / half) : 1.0f);
            _tier->setColor(color);
            co_yield nullptr;
        }
    }
    Engine::Color color = _tier->color();
    color.a = 1.0f;
    _tier->setColor(color);
}

Engine::Routine SeasonPassDisplay::AnimateXpCountUp() {
    const std::optional<Season> season = ReadSeason();
    if (!season) co_return;
    const int tierCount = static_cast<int>(season->tiers.size());
    std::vector<Step> steps;
    std::int64_t previous = 0;
    for (int k = 0; k < tierCount; ++k) {
        const std::int64_t required = season->tiers[static_cast<std::size_t>(k)];
        // Tiers done before the run are not played; the last of them leaves its requirement in
        // previous, the lower edge of the first step.
        if (_xpBeforeRun >= static_cast<std::uint64_t>(std::max<std::int64_t>(required, 0))) {
            previous = required;
            continue;
        }
        steps.push_back({k, required});
        // The tier the run ends in is the last one needed. A total exactly on a requirement goes
        // on, so the next tier appears, empty.
        if (_xpAfterRun < static_cast<std::uint64_t>(required)) break;
    }
    bool bankFull = false;
    // Bank steps are needed only if the total lies past the last listed tier, or no tier was left
    // to play.
    if (steps.empty() || static_cast<std::uint64_t>(std::max<std::int64_t>(steps.back().requiredXp, 0)) < _xpAfterRun) {
        if (season->bankStep > 0) {
            const auto step = static_cast<float>(season->bankStep);
            const auto last = static_cast<std::uint64_t>(std::max<std::int64_t>(season->last, 0));
            const bool inBank = _xpBeforeRun > last;
            // Whole steps already done are rounded down, the step the run ends in is rounded up.
            // With the last tier at 250, a step of 50, 320 XP before and 410 after, b is 1 and e
            // is 4: targets 350, 400 and 450. A cap of 400 stops at the third and marks the bank
            // full.
            const auto b = inBank
                               ? static_cast<std::int64_t>(std::floor(static_cast<float>(_xpBeforeRun - last) / step))
                               : std::int64_t{0};
            const auto e = _xpAfterRun > last
                               ? static_cast<std::int64_t>(std::ceil(static_cast<float>(_xpAfterRun - last) / step))
                               : std::int64_t{0};
            const std::int64_t base = season->last + b * season->bankStep;
            // Only a run that starts inside the bank moves the lower edge; otherwise previous must
            // stay at the edge of the first tier still to be played.
            if (inBank) previous = base;
            for (std::int64_t j = 0; j < e - b; ++j) {
                const std::int64_t required = base + (j + 1) * season->bankStep;
                if (required > season->bankCap) {
                    bankFull = true;
                    break;
                }
                steps.push_back({tierCount + static_cast<int>(j), required});
            }
        }
    }

    // Signed from here on, so that a total below a step's lower edge gives a negative difference,
    // which share clamps to 0.
    const auto before = static_cast<std::int64_t>(_xpBeforeRun);
    const std::int64_t regularEnd = before + _regularXpGained;
    const std::int64_t bonusEnd = regularEnd + _multiplierXpGained;
    bool completed = false;
    bool regularDone = false;
    for (const Step& entry : steps) {
        if (entry.requiredXp == 0) continue;
        const std::int64_t max = entry.requiredXp - previous;
        // Keeps share from dividing by zero or by a negative span.
        if (max <= 0) continue;
        // The step before was filled, so the bars restart. The first step skips this, since
        // Showing has already drawn its start.
        if (completed) {
            SetBars(0.0f, 0.0f);
            SetText("0/" + FloatText(static_cast<float>(max)));
            // Started without waiting, so the fade runs while the bars fill.
            StartRoutine(FadeTier());
            const int shownTier = entry.index;
            // The tier numbers are captured by value because the callback may run after the loop
            // has moved to another step.
            auto apex = [this, shownTier, tierCount](Core::Tweens::UITweenCallbackEvent::CallBackEventID id) {
                if (id == Core::Tweens::UITweenCallbackEvent::CallBackEventID::Apex1)
                    UpdateTierIcon(shownTier, tierCount, false);
            };
            if (_bounceAndFlashEffect && _tierImage)
                _bounceAndFlashEffect->Animate(_tierImage->sceneObject()->transform(), _tierImage, apex);
            else apex(Core::Tweens::UITweenCallbackEvent::CallBackEventID::Apex1);
        }
        // Position of a total within this step. The clamp lets later steps reuse the run's overall
        // totals: one below the lower edge starts at 0.
        const auto share = [&](std::int64_t xp) {
            return Clamp01(static_cast<float>(xp - previous) / static_cast<float>(max));
        };
        if (!regularDone) {
            const float start = share(before);
            // The regular XP completes this step, so the multiplier's part has to wait for a later
            // one.
            if (regularEnd >= entry.requiredXp) {
                co_yield Fill(_regularXPSlider, _additionalXPSlider, start, 1.0f, max);
                previous = entry.requiredXp;
                completed = true;
                continue;
            }
            co_yield Fill(_regularXPSlider, _additionalXPSlider, start, share(regularEnd), max);
            regularDone = true;
        }
        // From here only the back bar moves; the front bar's handle stays at size 0 until the next
        // Showing.
        if (_regularXPSlider) _regularXPSlider->setHandleSize(0.0f);
        const float start = share(regularEnd);
        if (bonusEnd >= entry.requiredXp) {
            co_yield Fill(nullptr, _additionalXPSlider, start, 1.0f, max);
            completed = true;
        } else {
            completed = false;
            co_yield Fill(nullptr, _additionalXPSlider, start, share(bonusEnd), max);
        }
        previous = entry.requiredXp;
    }
    // Comes after the fills, so the steps up to the cap are seen before the full state replaces
    // them.
    if (bankFull) {
        SetText(_strings ? Core::LocalizedText::Of(*_strings, StringID::SeasonBankFull) : std::string());
        SetBars(1.0f, 1.0f);
        UpdateTierIcon(0, 0, true);
    }
    // Holds the finished state before the waiting owner goes on; a delay of 0 adds no frame.
    for (float waited = 0.0f; waited < _endDelay; waited += Engine::Time::deltaTime())
        co_yield nullptr;
}

// The copy constructor took over the template's pointers; mapping them makes the copy drive its
// own bars, labels and icons.
void SeasonPassDisplay::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _backgroundImage = map.Map(_backgroundImage);
    _additionalXPSlider = map.Map(_additionalXPSlider);
    _regularXPSlider = map.Map(_regularXPSlider);
    _xpAmount = map.Map(_xpAmount);
    _tier = map.Map(_tier);
    _tierImage = map.Map(_tierImage);
    _bankIcon = map.Map(_bankIcon);
    _bankFullIcon = map.Map(_bankFullIcon);
}

// Registers the designer fields alone; the run's totals and the badge state are left out because
// Init and Showing set them up.
void SeasonPassDisplay::Reflect(Engine::TypeBuilder<SeasonPassDisplay>& t) {
    t.Name("SeasonPassDisplay")
        .Base<Engine::Behaviour>()
        .Field("_backgroundImage", &SeasonPassDisplay::_backgroundImage)
        .Field("_additionalXPSlider", &SeasonPassDisplay::_additionalXPSlider)
        .Field("_regularXPSlider", &SeasonPassDisplay::_regularXPSlider)
        .Field("_xpAmount", &SeasonPassDisplay::_xpAmount)
        .Field("_tier", &SeasonPassDisplay::_tier)
        .Field("_baseCountUpDuration", &SeasonPassDisplay::_baseCountUpDuration)
        .Field("_endDelay", &SeasonPassDisplay::_endDelay)
        .Field("_anchorToBottom", &SeasonPassDisplay::_anchorToBottom)
        .Field("_animateInDuration", &SeasonPassDisplay::_animateInDuration)
        .Field("_bounceAndFlashEffect", &SeasonPassDisplay::_bounceAndFlashEffect)
        .Field("_tierImage", &SeasonPassDisplay::_tierImage)
        .Field("_bankIcon", &SeasonPassDisplay::_bankIcon)
        .Field("_bankFullIcon", &SeasonPassDisplay::_bankFullIcon)
        .Field("_tierFadeDuration", &SeasonPassDisplay::_tierFadeDuration);
}

} // namespace Vellgate::UI::Run
