#pragma once
// The players' journey road (the popup registry's playersJourneyPopup):
// the coming-soon header on top, then per chapter, from the last to the
// first, its headline and its block of reward boxes (inside a block from
// the chapter's last reward to its first) with the chapter's bar beside
// them. The road is built once per view when it loads; each showing
// refreshes the score, bars, boxes and headlines and scrolls.
//
// Scroll target (FindScrollTarget): with a predicate the last matching
// reward of the earliest chapter that has one; without, the box of the
// service's next available reward, past the road's end the coming-soon
// header; when nothing is found, the first chapter's block.
//
// Each showing jumps to where the last showing's target was and glides
// (_scrollScreenToTargetDuration after _scrollScreenDelay) to the new one.
// The current bar is the first whose value lies strictly between 0 and 1,
// else the last when full, else bar 0 at 0. Only progress gained since the
// last showing animates: from the value remembered then (0 on another bar)
// over lerp(_scrollBarToTargetDurationMin, _scrollBarToTargetDurationMax,
// gain) s after _scrollBarStartDelay. A showing with nothing new neither
// scrolls nor animates; a freshly built road remembers its own state, so
// its first showing does not animate. When the bar has moved, its arrow pulses
// again, unless the bar is full. With scrollFromStart the glide starts
// at the first reward of the first chapter with the bar at 0.
//
// The journey comes from the provider the composition root hands in
// (InitializeType), resolved when the view loads. Without it the road
// stays empty; missing template parts are skipped. Nothing here throws.

#include "engine/base/Math.h"
#include "engine/reflect/Provider.h"
#include "engine/tween/Ease.h"
#include "ui/core/PopupOf.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
class Label;
class RectTransform;
class SceneObject;
class ScrollRect;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {
class LootParameters;
}
namespace Vellgate::LiveOps::Progression {
class PlayersJourneyService;
}
namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::LiveOps::ProgressionViews {

class PlayersJourneyChapterHeadline;
class PlayersJourneyPopupRewardSlider;
class PlayersJourneyRegularRewardBox;
class PlayersJourneyRewardBoxBase;
class PlayersJourneySpecialRewardBox;

// What the journey popup is shown with; the default is the same as no
// payload.
struct PlayersJourneyPopupPayload {
    std::function<bool(const Economy::LootParameters*)> scrollTargetPredicate;
    bool scrollFromStart = false;
};

class PlayersJourneyPopup : public UI::Core::PopupOf<PlayersJourneyPopupPayload> {
public:
    using Payload = PlayersJourneyPopupPayload;

    PlayersJourneyPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    PlayersJourneyPopup(const PlayersJourneyPopup& other);
    ~PlayersJourneyPopup() override;

    Engine::Label* _headline = nullptr;
    UI::Core::BaseLayout* _rewardContainer = nullptr;
    Engine::Label* _scoreLabel = nullptr;
    UI::Core::BaseLayout* _scoreLayout = nullptr;
    UI::Core::BaseLayout* _headlineLayout = nullptr;
    PlayersJourneyRegularRewardBox* _regularRewardBox = nullptr;
    PlayersJourneySpecialRewardBox* _specialRewardBox = nullptr;
    PlayersJourneyChapterHeadline* _chapterHeadline = nullptr;
    Engine::SceneObject* _comingSoon = nullptr;
    UI::Core::BaseLayout* _chapter = nullptr;
    PlayersJourneyPopupRewardSlider* _rewardSlider = nullptr;
    Engine::ScrollRect* _scroll = nullptr;
    float _scrollScreenDelay = 0.5f;
    float _scrollScreenToTargetDuration = 1.0f;
    Engine::Ease _scrollToTargetEasing = Engine::Ease::OutQuart;
    float _scrollBarStartDelay = 0.5f;
    float _scrollBarToTargetDurationMin = 0.4f;
    float _scrollBarToTargetDurationMax = 0.9f;
    Engine::Ease _scrollBarToTargetEasing = Engine::Ease::OutQuart;

    static void InitializeType(Engine::Provider<Progression::PlayersJourneyService> playersJourney);
    static void ResetTypeForTests();

    // The bar animation's length for a gain of the bar's value.
    float BarAnimationDuration(float gain) const;

    Engine::RectTransform* FindScrollTarget(const std::function<bool(const Economy::LootParameters*)>& predicate) const;

    // What the last showing did, for the views' tests.
    const std::vector<std::vector<PlayersJourneyRewardBoxBase*>>& rewardBoxes() const { return _rewardBoxes; }
    const std::vector<PlayersJourneyPopupRewardSlider*>& sliders() const { return _sliders; }
    const std::vector<PlayersJourneyChapterHeadline*>& headlines() const { return _allHeadlines; }
    Engine::SceneObject* comingSoonHeader() const { return _comingSoonHeaderInstance; }
    Engine::RectTransform* previousScrollTarget() const { return _previousScrollTarget; }
    bool scrolled() const { return _scrolled; }
    int animatedSliderIndex() const { return _animatedSliderIndex; }
    float animatedFrom() const { return _animatedFrom; }
    float animationDuration() const { return _animationDuration; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PlayersJourneyPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Showed() override;
    void Hid() override;

private:
    void BuildRoad();
    void RefreshBars();
    void RefreshBoxes();
    void RefreshHeadlines();
    bool IsBoxPayedOut(const PlayersJourneyRewardBoxBase& box) const;
    // The bar the player is on and its value (index -1 when none).
    std::pair<int, float> CurrentSlider() const;
    float ScrollEndFor(Engine::RectTransform* target) const;
    void Scroll(const Payload& payload);
    void KillTweens();

    std::shared_ptr<Progression::PlayersJourneyService> _playersJourney;
    std::vector<std::vector<PlayersJourneyRewardBoxBase*>> _rewardBoxes;
    std::vector<PlayersJourneyPopupRewardSlider*> _sliders;
    std::vector<PlayersJourneyChapterHeadline*> _allHeadlines;
    std::vector<UI::Core::BaseLayout*> _chapterBlocks;
    Engine::SceneObject* _comingSoonHeaderInstance = nullptr;
    Engine::RectTransform* _previousScrollTarget = nullptr;
    int _previousSliderIndex = -1;
    float _previousSliderValue = -1.0f;
    bool _scrolled = false;
    int _animatedSliderIndex = -1;
    float _animatedFrom = 0.0f;
    float _animationDuration = 0.0f;
    int _tweenKey = 0;
};

} // namespace Vellgate::LiveOps::ProgressionViews
