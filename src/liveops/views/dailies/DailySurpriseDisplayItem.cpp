/*
 * Keeps the widget for one day of a daily surprise series in step with the service. Setup stores
 * the service and the reward, and both Setup and Showing then run the subclass's UpdateUI, which
 * sets the look common to both kinds through ShowClaimedState and adds its own marks. The
 * presentation item chooses between two checkmarks; the preview item also drives a glow and a
 * looping arrow tween that Hid stops. Rewards are compared by address, so the pointer given to
 * Setup must be one the service itself returns. Until Setup has run, an item counts as unclaimed
 * and not next.
 */
#include "liveops/views/dailies/DailySurpriseDisplayItem.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progression/IDailySurpriseService.h"
#include "liveops/services/progression/DailySurpriseReward.h"
#include "localization/StringID.h"
#include "ui/core/GlowEffect.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/UIFadeGroup.h"

#include <string>

namespace Vellgate::LiveOps::Views::Dailies {

namespace {
void ShowItemPart(Engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void DailySurpriseDisplayItem::Setup(Progression::IDailySurpriseService* dailySurpriseService,
                                     const Progression::DailySurpriseReward* surprise,
                                     const Localization::IStrings* strings, int dayNumber, bool disableArrow) {
    // Stored before UpdateUI runs, because both overrides read the service and the reward from
    // these fields.
    _dailySurpriseService = dailySurpriseService;
    _surprise = surprise;
    _strings = strings;
    _dayNumber = dayNumber;
    // The arrow is only switched off here; with disableArrow false it keeps the state it already
    // had.
    if (disableArrow && _arrow) _arrow->sceneObject()->SetActive(false);
    UpdateUI();
    if (_dayLabel && _strings)
        _dayLabel->setText(UI::Core::LocalizedText::Of(*_strings, Localization::StringID::DailySurpriseDay) + " " +
                           std::to_string(dayNumber));
    if (_icon && _surprise) _icon->setSprite(_surprise->icon);
}

// Refreshes on each showing, as claims may have changed since Setup. For a preview item that is
// still next, this also restarts the bounce that Hid stopped.
void DailySurpriseDisplayItem::Showing() {
    DoShowing();
    UpdateUI();
}

void DailySurpriseDisplayItem::Hid() { DoHid(); }

bool DailySurpriseDisplayItem::ShowClaimedState(bool faded) {
    // Without a service or a reward the day counts as unclaimed: icon on, completed state off, no
    // fade.
    const bool claimed = _dailySurpriseService && _surprise && _dailySurpriseService->IsSurpriseClaimed(*_surprise);
    // The fade needs both conditions, so an unclaimed day stays unfaded even when the caller
    // passes true.
    if (_fadeGroup) _fadeGroup->SetFade(claimed && faded);
    ShowItemPart(_completedState, claimed);
    if (_icon) _icon->setEnabled(!claimed);
    return claimed;
}

// The copy constructor took over the template's pointers; passing them through the map points the
// clone at its own parts. The service, reward and strings are not copied, so a clone needs its own
// Setup.
void DailySurpriseDisplayItem::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _icon = map.Map(_icon);
    _arrow = map.Map(_arrow);
    _dayLabel = map.Map(_dayLabel);
    _fadeGroup = map.Map(_fadeGroup);
    _completedState = map.Map(_completedState);
}

void DailySurpriseDisplayItem::Reflect(Engine::TypeBuilder<DailySurpriseDisplayItem>& t) {
    t.Name("DailySurpriseDisplayItem")
        .Base<Engine::Behaviour>()
        .Field("_icon", &DailySurpriseDisplayItem::_icon)
        .Field("_arrow", &DailySurpriseDisplayItem::_arrow)
        .Field("_dayLabel", &DailySurpriseDisplayItem::_dayLabel)
        .Field("_fadeGroup", &DailySurpriseDisplayItem::_fadeGroup)
        .Field("_completedState", &DailySurpriseDisplayItem::_completedState);
}

void DailySurprisePresentationItem::UpdateUI() {
    const Progression::DailySurpriseReward* latest = nullptr;
    if (_dailySurpriseService) {
        const auto& series = _dailySurpriseService->dailySurpriseRewards();
        // The latest claim sits one before the next reward: with seven rewards and a next index of
        // 3, index is 2 and series[2] is the latest. An index outside the series picks the last
        // reward, and an empty series leaves latest null.
        const int index = _dailySurpriseService->GetNextRewardIndex() - 1;
        if (index >= 0 && index < static_cast<int>(series.size())) latest = series[static_cast<std::size_t>(index)];
        else if (!series.empty()) latest = series.back();
    }
    // The test on _surprise keeps an item without a reward from matching a null latest.
    const bool isLatest = _surprise && latest == _surprise;
    ShowClaimedState(!isLatest);
    ShowItemPart(_normalCheckmark, !isLatest);
    ShowItemPart(_bigCheckmark, isLatest);
}

void DailySurprisePresentationItem::OnCloned(const Engine::CloneMap& map) {
    DailySurpriseDisplayItem::OnCloned(map);
    _normalCheckmark = map.Map(_normalCheckmark);
    _bigCheckmark = map.Map(_bigCheckmark);
}

void DailySurprisePresentationItem::Reflect(Engine::TypeBuilder<DailySurprisePresentationItem>& t) {
    t.Name("DailySurprisePresentationItem")
        .Base<DailySurpriseDisplayItem>()
        .Field("_normalCheckmark", &DailySurprisePresentationItem::_normalCheckmark)
        .Field("_bigCheckmark", &DailySurprisePresentationItem::_bigCheckmark);
}

// Safe to repeat while the day stays next: a running bounce is left alone, and only a change of
// state starts or stops it.
void DailySurprisePreviewItem::UpdateUI() {
    ShowClaimedState(true);
    const bool next = _dailySurpriseService && _surprise && _dailySurpriseService->GetNextReward() == _surprise;
    if (_glowEffect) {
        if (next) _glowEffect->StartGlow();
        else _glowEffect->StopGlow();
    }
    if (_progressArrow) _progressArrow->sceneObject()->SetActive(next);
    // Starting again over a running tween would take a position in mid-bounce as the new start,
    // hence the check on _sequence.
    if (!next) DoHid();
    else if (!_sequence) StartBounce();
}

void DailySurprisePreviewItem::StartBounce() {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // Leaves _sequence null, so a later UpdateUI tries again.
    if (!_progressArrow || !tweens) return;
    Engine::RectTransform* arrow = _progressArrow;
    // Read while the arrow is at rest, which DoHid ensures by rewinding. The start, the end values
    // and z are captured by copy, so changed designer values count from the next bounce on.
    const Engine::Vector2 start = arrow->anchoredPosition();
    const float endY = _moveYEnd;
    const Engine::Vector2 fromScale = _scaleStart;
    const Engine::Vector2 toScale = _scaleEnd;
    const float z = arrow->localScale().z;
    // One tween drives the move and both scales: they share duration and ease.
    auto progress = std::make_shared<float>(0.0f);
    // The getter and the setter share one float through the shared pointer, which keeps it alive
    // after this method returns.
    _sequence = tweens->To<float>([progress] { return *progress; },
                                  [progress, arrow, start, endY, fromScale, toScale, z](float p) {
                                      *progress = p;
                                      // The end is an absolute anchored y, not an offset: from y 4
                                      // to 12, p 0.5 gives 8. At the same p the default scales
                                      // give x 0.9 and y 1.1, while z stays as it was.
                                      arrow->setAnchoredPosition({start.x, start.y + (endY - start.y) * p});
                                      const Engine::Vector2 scale = fromScale + (toScale - fromScale) * p;
                                      arrow->setLocalScale(Engine::Vector3(scale.x, scale.y, z));
                                  },
                                  1.0f, _animationDuration);
    _sequence->SetEase(Engine::Ease::InOutSine);
    // Yoyo plays every second pass backwards, so the arrow glides back instead of jumping; -1
    // repeats until DoHid kills the tween.
    _sequence->SetLoops(-1, Engine::LoopType::Yoyo);
}

void DailySurprisePreviewItem::DoHid() {
    // Back to where the bounce began, so the next one starts from there.
    if (auto running = std::move(_sequence)) {
        // Moving the pointer out has already emptied _sequence, so isBouncing is false and a
        // second call does nothing. The rewind has to come while the tween is still alive.
        running->Rewind();
        running->Kill();
    }
}

void DailySurprisePreviewItem::OnCloned(const Engine::CloneMap& map) {
    DailySurpriseDisplayItem::OnCloned(map);
    _glowEffect = map.Map(_glowEffect);
    _progressArrow = map.Map(_progressArrow);
}

// Only designer data is registered; the running tween is left out here and in the copy
// constructor, so a clone starts without a bounce.
void DailySurprisePreviewItem::Reflect(Engine::TypeBuilder<DailySurprisePreviewItem>& t) {
    t.Name("DailySurprisePreviewItem")
        .Base<DailySurpriseDisplayItem>()
        .Field("_glowEffect", &DailySurprisePreviewItem::_glowEffect)
        .Field("_progressArrow", &DailySurprisePreviewItem::_progressArrow)
        .Field("_animationDuration", &DailySurprisePreviewItem::_animationDuration)
        .Field("_moveYEnd", &DailySurprisePreviewItem::_moveYEnd)
        .Field("_scaleStart", &DailySurprisePreviewItem::_scaleStart)
        .Field("_scaleEnd", &DailySurprisePreviewItem::_scaleEnd);
}

} // namespace Vellgate::LiveOps::Views::Dailies
