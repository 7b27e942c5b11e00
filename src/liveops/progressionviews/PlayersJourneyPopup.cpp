/*
 * Builds the journey as a scrollable road of chapters and animates the player's progress along it.
 * Loaded fetches the service and builds the road once; each Showing then brings bars, boxes and
 * headlines up to the current score and starts the scroll. Scroll compares the new target and bar
 * value with those remembered from the previous run, moves the content first and fills the bar
 * afterwards. The per-chapter lists share the chapter's index and may hold null where a template
 * is not assigned, which is why their users check each entry.
 */
#include "liveops/progressionviews/PlayersJourneyPopup.h"

#include "core/util/NumberExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "liveops/progression/PlayersJourneyChapter.h"
#include "liveops/progressionviews/PlayersJourneyChapterHeadline.h"
#include "liveops/progressionviews/PlayersJourneyPopupRewardSlider.h"
#include "liveops/progressionviews/PlayersJourneyRegularRewardBox.h"
#include "liveops/progressionviews/PlayersJourneySpecialRewardBox.h"
#include "liveops/services/progression/PlayersJourneyService.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/LocalizedText.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::LiveOps::ProgressionViews {

using Progression::PlayersJourneyChapter;
using Progression::PlayersJourneyLoot;

namespace {
// One provider shared by all popups of this type, created on first use and empty until
// InitializeType sets it.
Engine::Provider<Progression::PlayersJourneyService>& JourneyProvider() {
    static Engine::Provider<Progression::PlayersJourneyService> provider;
    return provider;
}
constexpr float OverlayFadeSeconds = 0.2f;
} // namespace

// Takes templates, references and timings. The built road, the service and the remembered scroll
// state are not copied; a copy gets its own in Loaded.
PlayersJourneyPopup::PlayersJourneyPopup(const PlayersJourneyPopup& other)
    : UI::Core::PopupOf<PlayersJourneyPopupPayload>(other), _headline(other._headline),
      _rewardContainer(other._rewardContainer), _scoreLabel(other._scoreLabel), _scoreLayout(other._scoreLayout),
      _headlineLayout(other._headlineLayout), _regularRewardBox(other._regularRewardBox),
      _specialRewardBox(other._specialRewardBox), _chapterHeadline(other._chapterHeadline),
      _comingSoon(other._comingSoon), _chapter(other._chapter), _rewardSlider(other._rewardSlider),
      _scroll(other._scroll), _scrollScreenDelay(other._scrollScreenDelay),
      _scrollScreenToTargetDuration(other._scrollScreenToTargetDuration),
      _scrollToTargetEasing(other._scrollToTargetEasing), _scrollBarStartDelay(other._scrollBarStartDelay),
      _scrollBarToTargetDurationMin(other._scrollBarToTargetDurationMin),
      _scrollBarToTargetDurationMax(other._scrollBarToTargetDurationMax),
      _scrollBarToTargetEasing(other._scrollBarToTargetEasing) {}

// Running tweens hold this and raw pointers to parts of the road, so they must not outlive the
// popup.
PlayersJourneyPopup::~PlayersJourneyPopup() { KillTweens(); }

// Must run before a popup loads: Loaded asks the provider once and keeps the result, so a later
// change does not reach a popup that is already loaded.
void PlayersJourneyPopup::InitializeType(Engine::Provider<Progression::PlayersJourneyService> playersJourney) {
    JourneyProvider() = std::move(playersJourney);
}

void PlayersJourneyPopup::ResetTypeForTests() { JourneyProvider() = {}; }

// Linear between the two durations: with a minimum of 0.5, a maximum of 1.5 and a gain of 0.25 it
// gives 0.75 seconds. The gain is a share of the bar from 0 to 1 and is not clamped here.
float PlayersJourneyPopup::BarAnimationDuration(float gain) const {
    return _scrollBarToTargetDurationMin + (_scrollBarToTargetDurationMax - _scrollBarToTargetDurationMin) * gain;
}

void PlayersJourneyPopup::Loaded() {
    UI::Core::PopupOf<PlayersJourneyPopupPayload>::Loaded();
    // An empty provider leaves the service null; BuildRoad then builds nothing and Showing stops
    // after its base call.
    _playersJourney = JourneyProvider() ? JourneyProvider()() : nullptr;
    if (_headline) _headline->setText(UI::Core::LocalizedText::Of(strings(), "PlayersJourneyTitle"));
    if (_scroll && _rewardContainer) _scroll->setContent(Engine::RectTransform::Of(_rewardContainer->sceneObject()));
    BuildRoad();
}

// A reward counts as paid out when the service says so or the total has gone past it. The
// comparison is strict: at a requirement of 100, a total of 100 still depends on the service,
// while 101 is enough by itself. Special rewards also count once they are defunct.
bool PlayersJourneyPopup::IsBoxPayedOut(const PlayersJourneyRewardBoxBase& box) const {
    const PlayersJourneyLoot* reward = box.lootEntry();
    if (!reward || !_playersJourney) return false;
    const std::uint64_t total = _playersJourney->totalAccumulatedScore();
    const bool claimedOrPassed = _playersJourney->IsRewardPayedOut(*reward) || reward->totalRequiredScore() < total;
    if (!reward->isSpecialReward()) return claimedOrPassed;
    return claimedOrPassed || PlayersJourneyRewardSlider::IsDefunct(*reward);
}

void PlayersJourneyPopup::BuildRoad() {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!_playersJourney || !_rewardContainer || !scenes) return;
    Engine::Transform* container = _rewardContainer->sceneObject()->transform();
    // Runs backwards so that removing a child cannot shift those still to be visited.
    for (int i = container->childCount() - 1; i >= 0; --i)
        scenes->Destroy(container->GetChild(i)->sceneObject());
    // Created before the chapters, so it is the container's first child, ahead of the last
    // chapter.
    if (_comingSoon) {
        _comingSoonHeaderInstance = scenes->Instantiate(*_comingSoon, container);
        _comingSoonHeaderInstance->SetActive(true);
    }
    const std::vector<PlayersJourneyChapter>& chapters = _playersJourney->chapters();
    const std::uint64_t total = _playersJourney->totalAccumulatedScore();
    // Sized up front so that index c means the same chapter in all four lists, even where a part
    // is skipped and its entry stays null.
    _rewardBoxes.assign(chapters.size(), {});
    _sliders.assign(chapters.size(), nullptr);
    _allHeadlines.assign(chapters.size(), nullptr);
    _chapterBlocks.assign(chapters.size(), nullptr);
    // Children are created from the last chapter to the first, while the lists keep chapter order.
    // The test-then-decrement form suits the unsigned index: three chapters visit 2, 1, 0, and an
    // empty list makes no pass.
    for (std::size_t c = chapters.size(); c-- > 0;) {
        const PlayersJourneyChapter& chapter = chapters[c];
        // For a chapter from 100 to 300, a total of 99 is locked, 100 is open and 300 is
        // completed.
        const bool locked = total < chapter.chapterStartScore();
        const bool completed = total >= chapter.globalEndScore();
        if (_chapterHeadline) {
            PlayersJourneyChapterHeadline* headline = scenes->Instantiate(*_chapterHeadline, container);
            headline->sceneObject()->SetActive(true);
            headline->Setup(chapter, strings());
            _allHeadlines[c] = headline;
        }
        if (!_chapter) continue;
        UI::Core::BaseLayout* block = scenes->Instantiate(*_chapter, container);
        block->sceneObject()->SetActive(true);
        _chapterBlocks[c] = block;
        const auto& rewards = chapter.chapterRewards();
        std::vector<PlayersJourneyRewardBoxBase*> boxes(rewards.size(), nullptr);
        for (std::size_t r = rewards.size(); r-- > 0;) {
            const PlayersJourneyLoot& reward = rewards[r];
            PlayersJourneyRewardBoxBase* box = nullptr;
            // A special reward falls back to the regular box when no special template is assigned.
            if (reward.isSpecialReward() && _specialRewardBox)
                box = scenes->Instantiate(*_specialRewardBox, block->sceneObject()->transform());
            else if (_regularRewardBox)
                box = scenes->Instantiate(*_regularRewardBox, block->sceneObject()->transform());
            if (!box) continue;
            box->sceneObject()->SetActive(true);
            boxes[r] = box;
            // Setup hands the box its reward before IsBoxPayedOut asks the box for its loot entry.
            box->Setup(reward, chapter.chapterStartScore(), false, locked, strings());
            box->UpdateBox(IsBoxPayedOut(*box), locked);
        }
        // The boxes must be laid out before their positions are read for the slider's icons.
        block->Align();
        std::vector<float> positions;
        // A missing box still adds a 0, so that positions[r] keeps belonging to reward r.
        for (PlayersJourneyRewardBoxBase* box : boxes)
            positions.push_back(box ? box->anchorPosition().y : 0.0f);
        _rewardBoxes[c] = boxes;
        if (!_rewardSlider) continue;
        PlayersJourneyPopupRewardSlider* slider =
            scenes->Instantiate(*_rewardSlider, block->sceneObject()->transform());
        slider->sceneObject()->SetActive(true);
        slider->Setup(chapter, true);
        slider->PlaceIcons(positions);
        const std::uint64_t start = chapter.chapterStartScore();
        // The scores are unsigned, so the difference is taken only above the start: start 100 and
        // total 250 give 150, while total 80 gives 0 instead of wrapping to a huge number.
        slider->SetChapterProgress(total > start ? static_cast<std::int64_t>(total - start) : 0, true);
        slider->SetArrowAnimating(!locked && !completed);
        slider->SetFillEnabled(!locked);
        _sliders[c] = slider;
    }
    // The outer layout runs last, once each chapter's block has its contents and has been aligned
    // itself.
    _rewardContainer->Align();
    // Records where the road stands at load, so that the first Scroll has a place and a bar value
    // to start from.
    _previousScrollTarget = FindScrollTarget(nullptr);
    const std::pair<int, float> found = CurrentSlider();
    _previousSliderIndex = found.first;
    _previousSliderValue = found.first < 0 ? 0.0f : found.second;
}

// Finds the first partly filled bar, else the last bar if it is full. Values 1, 0.4, 0 give {1,
// 0.4}; 1, 1, 1 give {2, 1}; 1, 0, 0 give {-1, 0}, where -1 means no bar qualifies.
std::pair<int, float> PlayersJourneyPopup::CurrentSlider() const {
    for (std::size_t i = 0; i < _sliders.size(); ++i)
        if (_sliders[i] && _sliders[i]->value() > 0.0f && _sliders[i]->value() < 1.0f)
            return {static_cast<int>(i), _sliders[i]->value()};
    if (!_sliders.empty() && _sliders.back() && _sliders.back()->value() >= 1.0f)
        return {static_cast<int>(_sliders.size()) - 1, _sliders.back()->value()};
    return {-1, 0.0f};
}

// With a predicate it looks for a matching reward's box; without one it takes the box of the next
// available reward, or the coming-soon header when the total belongs to no chapter. Whatever finds
// nothing ends at the first chapter's block, and a null result means there is no road.
Engine::RectTransform*
PlayersJourneyPopup::FindScrollTarget(const std::function<bool(const Economy::LootParameters*)>& predicate) const {
    if (!_playersJourney) return nullptr;
    const std::vector<PlayersJourneyChapter>& chapters = _playersJourney->chapters();
    const auto rectOf = [](const Engine::Component* part) {
        return part ? Engine::RectTransform::Of(part->sceneObject()) : nullptr;
    };
    if (predicate) {
        Engine::RectTransform* found = nullptr;
        for (std::size_t c = chapters.size(); c-- > 0 && c < _rewardBoxes.size();) {
            const auto& rewards = chapters[c].chapterRewards();
            for (std::size_t r = rewards.size(); r-- > 0;)
                if (predicate(rewards[r].parameters()) && r < _rewardBoxes[c].size() && _rewardBoxes[c][r]) {
                    found = rectOf(_rewardBoxes[c][r]);
                    // Leaves the inner loop only, so a match in a lower chapter replaces one from
                    // a higher chapter. Matches at chapter 2 reward 0 and chapter 0 rewards 1 and
                    // 4 give chapter 0 reward 4.
                    break;
                }
        }
        if (found) return found;
    } else {
        const std::uint64_t total = _playersJourney->totalAccumulatedScore();
        if (_playersJourney->GetChapter(total)) {
            if (const PlayersJourneyLoot* next = _playersJourney->GetNextAvailableLoot(total)) {
                // A negative index would become a huge unsigned number here and fail the bounds
                // check below.
                const auto c = static_cast<std::size_t>(next->chapterIndex());
                const auto r = static_cast<std::size_t>(next->positionInChapter());
                if (c < _rewardBoxes.size() && r < _rewardBoxes[c].size() && _rewardBoxes[c][r])
                    return rectOf(_rewardBoxes[c][r]);
            }
        } else if (_comingSoonHeaderInstance) {
            return Engine::RectTransform::Of(_comingSoonHeaderInstance);
        }
    }
    return _chapterBlocks.empty() ? nullptr : rectOf(_chapterBlocks.front());
}

// Returns the content's y that centres the target; without a target it returns the present y,
// meaning no movement. It moves nothing itself.
float PlayersJourneyPopup::ScrollEndFor(Engine::RectTransform* target) const {
    Engine::RectTransform* content =
        _rewardContainer ? Engine::RectTransform::Of(_rewardContainer->sceneObject()) : nullptr;
    if (!content) return 0.0f;
    Engine::Transform* parent = content->parent();
    if (!target || !parent) return content->anchoredPosition().y;
    // The target's centre goes to the middle of the viewport (the content's
    // parent): the content moves by as much as the target is away from it.
    const Engine::Vector3 targetInParent = parent->InverseTransformPoint(target->position());
    const Engine::RectTransform* viewport = dynamic_cast<const Engine::RectTransform*>(parent);
    const float middle = viewport ? viewport->rect().y + viewport->rect().height * 0.5f : 0.0f;
    // With the content at y 200, the middle at 0 and the target at -150, the result is 350. Moving
    // the content changes both terms by the same amount, so the result does not depend on where
    // the content stands now.
    return content->anchoredPosition().y + (middle - targetInParent.y);
}

// The scroll tween and the bar tween both carry this key as their target, so one call stops either
// of them.
void PlayersJourneyPopup::KillTweens() {
    if (Engine::TweenManager* tweens = Engine::TweenManager::active()) tweens->Kill(&_tweenKey);
}

void PlayersJourneyPopup::Scroll(const Payload& payload) {
    _scrolled = false;
    _animatedSliderIndex = -1;
    _animatedFrom = 0.0f;
    _animationDuration = 0.0f;
    Engine::RectTransform* content =
        _rewardContainer ? Engine::RectTransform::Of(_rewardContainer->sceneObject()) : nullptr;
    if (!content) return;
    // Replaces the remembered start with the first chapter's first box and an empty bar. If that
    // box is missing, the scroll starts from where the content stands.
    if (payload.scrollFromStart) {
        _previousScrollTarget = nullptr;
        if (!_rewardBoxes.empty() && !_rewardBoxes.front().empty() && _rewardBoxes.front().front())
            _previousScrollTarget = Engine::RectTransform::Of(_rewardBoxes.front().front()->sceneObject());
        _previousSliderValue = 0.0f;
    }
    Engine::RectTransform* target = FindScrollTarget(payload.scrollTargetPredicate);
    // A tween left from an earlier run would go on writing the position set just below.
    KillTweens();
    const float start = ScrollEndFor(_previousScrollTarget);
    content->setAnchoredPosition(Engine::Vector2(content->anchoredPosition().x, start));
    // The position is set directly, so the scroll view has to be told about the change.
    if (_scroll) _scroll->NotifyValueChanged();
    const float end = ScrollEndFor(target);

    const std::pair<int, float> found = CurrentSlider();
    const int index = found.first < 0 ? 0 : found.first;
    const float current = found.first < 0 ? 0.0f : found.second;
    // Neither the place nor the bar has changed since the last run, so nothing is animated; the
    // tolerance absorbs float rounding.
    if (std::abs(start - end) <= 1e-5f && index == _previousSliderIndex &&
        std::abs(current - _previousSliderValue) <= 1e-5f) {
        _previousScrollTarget = target;
        return;
    }
    // The same bar goes on from its last value, another one fills from 0. After bar 1 at 0.4, bar
    // 1 at 0.7 animates from 0.4 with a gain of 0.3, while bar 2 at 0.2 animates from 0 with a
    // gain of 0.2. A value that fell or stayed equal is not animated.
    const float from = index == _previousSliderIndex ? std::max(_previousSliderValue, 0.0f) : 0.0f;
    const bool animates = current - from > 0.0f && static_cast<std::size_t>(index) < _sliders.size() &&
                          _sliders[static_cast<std::size_t>(index)];
    PlayersJourneyPopupRewardSlider* slider = animates ? _sliders[static_cast<std::size_t>(index)] : nullptr;
    const float duration = animates ? BarAnimationDuration(current - from) : 0.0f;
    // The bar already shows the current value, so it is put back to the old one before the road
    // moves; otherwise the player would see the result before the animation.
    if (slider) {
        _animatedSliderIndex = index;
        _animatedFrom = from;
        _animationDuration = duration;
        slider->SetValue(from);
        slider->SetArrowAnimating(false);
        slider->FadeOverlay(true, OverlayFadeSeconds);
    }
    _scrolled = std::abs(start - end) > 1e-5f;

    PlayersJourneySpecialRewardBox* bounced = nullptr;
    // Only a special reward's box bounces; any other target simply scrolls into view.
    if (target)
        if (auto* special = target->sceneObject()->GetComponent<PlayersJourneySpecialRewardBox>()) bounced = special;
    // Runs when the road has arrived. The locals are captured by value because this call usually
    // happens after Scroll has returned.
    const auto finished = [this, slider, current, duration, bounced] {
        if (bounced) bounced->Bounce();
        if (!slider) return;
        Engine::TweenManager* tweens = Engine::TweenManager::active();
        if (!tweens) {
            slider->SetValue(current);
            return;
        }
        tweens
            ->To<float>([slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); }, current,
                        duration)
            ->SetDelay(_scrollBarStartDelay)
            .SetEase(_scrollBarToTargetEasing)
            .SetTarget(&_tweenKey)
            .OnComplete([slider, current] {
                // A bar that reached its chapter's end keeps its arrow still,
                // as a completed chapter's bar does.
                slider->FadeOverlay(false, OverlayFadeSeconds);
                slider->SetArrowAnimating(current < 1.0f);
            });
    };
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // Without a tween manager the road jumps to its end position and the follow-up runs at once.
    if (!tweens) {
        content->setAnchoredPosition(Engine::Vector2(content->anchoredPosition().x, end));
        finished();
    } else {
        // Even with no distance to cover, this tween runs with duration 0, so that the delay and
        // the follow-up in finished still take place.
        tweens
            ->To<float>([content] { return content->anchoredPosition().y; },
                        [content, this](float y) {
                            content->setAnchoredPosition(Engine::Vector2(content->anchoredPosition().x, y));
                            if (_scroll) _scroll->NotifyValueChanged();
                        },
                        end, _scrolled ? _scrollScreenToTargetDuration : 0.0f)
            ->SetDelay(_scrollScreenDelay)
            .SetEase(_scrollToTargetEasing)
            .SetTarget(&_tweenKey)
            .OnComplete(finished);
    }
    // Remembered when the animation starts, not when it ends: a run that is cut short still counts
    // as seen, and the next one starts from its target.
    _previousScrollTarget = target;
    _previousSliderIndex = index;
    _previousSliderValue = current;
}

// Derives the same locked, completed and progress values as BuildRoad, since the score may have
// changed after the road was built. The objects are reused, not created again.
void PlayersJourneyPopup::RefreshBars() {
    if (!_playersJourney) return;
    const std::uint64_t total = _playersJourney->totalAccumulatedScore();
    const std::vector<PlayersJourneyChapter>& chapters = _playersJourney->chapters();
    for (std::size_t c = 0; c < _sliders.size() && c < chapters.size(); ++c) {
        PlayersJourneyPopupRewardSlider* slider = _sliders[c];
        if (!slider) continue;
        const PlayersJourneyChapter& chapter = chapters[c];
        const bool faded = total < chapter.chapterStartScore();
        const bool completed = total >= chapter.globalEndScore();
        slider->Setup(chapter, true);
        slider->SetArrowAnimating(!faded && !completed);
        slider->SetFillEnabled(!faded);
        const std::uint64_t start = chapter.chapterStartScore();
        slider->SetChapterProgress(total > start ? static_cast<std::int64_t>(total - start) : 0, true);
    }
}

// Uses the same locked rule as the bars, so a box and its chapter's bar agree for a given total.
void PlayersJourneyPopup::RefreshBoxes() {
    if (!_playersJourney) return;
    const std::uint64_t total = _playersJourney->totalAccumulatedScore();
    const std::vector<PlayersJourneyChapter>& chapters = _playersJourney->chapters();
    for (std::size_t c = 0; c < _rewardBoxes.size() && c < chapters.size(); ++c)
        for (PlayersJourneyRewardBoxBase* box : _rewardBoxes[c])
            if (box) box->UpdateBox(IsBoxPayedOut(*box), total < chapters[c].chapterStartScore());
}

// BuildRoad sets the headline texts but no colour, so the colours come from here.
void PlayersJourneyPopup::RefreshHeadlines() {
    if (!_playersJourney) return;
    for (PlayersJourneyChapterHeadline* headline : _allHeadlines)
        if (headline) headline->UpdateColor(_playersJourney->totalAccumulatedScore());
}

void PlayersJourneyPopup::Showing() {
    UI::Core::PopupOf<PlayersJourneyPopupPayload>::Showing();
    if (!_playersJourney) return;
    if (_scoreLabel)
        _scoreLabel->setText(
            Core::Util::NumberExtensions::ToStringWithThousandSeparator(_playersJourney->totalAccumulatedScore()));
    // Aligned after the score is written, because the text's width can change with its digits.
    if (_scoreLayout) _scoreLayout->Align();
    if (_headlineLayout) _headlineLayout->Align();
    RefreshBars();
    RefreshBoxes();
    RefreshHeadlines();
    // Comes after RefreshBars because Scroll reads the sliders' values to find the current bar and
    // how far it has grown.
    Scroll(payload());
}

// Checks the boxes once more when the popup is fully shown, in case a reward was paid out since
// Showing.
void PlayersJourneyPopup::Showed() {
    UI::Core::PopupOf<PlayersJourneyPopupPayload>::Showed();
    RefreshBoxes();
}

// Terminates the boxes without destroying them; the road stays in place for the next Showing,
// which does not rebuild it.
void PlayersJourneyPopup::Hid() {
    UI::Core::PopupOf<PlayersJourneyPopupPayload>::Hid();
    for (const auto& boxes : _rewardBoxes)
        for (PlayersJourneyRewardBoxBase* box : boxes)
            if (box) box->Terminate();
}

// The box, headline, chapter and slider templates are mapped as well as the visible parts, since
// BuildRoad instantiates from these members.
void PlayersJourneyPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::PopupOf<PlayersJourneyPopupPayload>::OnCloned(map);
    _headline = map.Map(_headline);
    _rewardContainer = map.Map(_rewardContainer);
    _scoreLabel = map.Map(_scoreLabel);
    _scoreLayout = map.Map(_scoreLayout);
    _headlineLayout = map.Map(_headlineLayout);
    _regularRewardBox = map.Map(_regularRewardBox);
    _specialRewardBox = map.Map(_specialRewardBox);
    _chapterHeadline = map.Map(_chapterHeadline);
    _comingSoon = map.Map(_comingSoon);
    _chapter = map.Map(_chapter);
    _rewardSlider = map.Map(_rewardSlider);
    _scroll = map.Map(_scroll);
}

// Registers InitializeType as a method besides the fields, so that reflection can reach it by
// name.
void PlayersJourneyPopup::Reflect(Engine::TypeBuilder<PlayersJourneyPopup>& t) {
    using C = PlayersJourneyPopup;
    t.Name("PlayersJourneyPopup")
        .Base<UI::Core::Popup>()
        .Field("_headline", &C::_headline)
        .Field("_rewardContainer", &C::_rewardContainer)
        .Field("_scoreLabel", &C::_scoreLabel)
        .Field("_scoreLayout", &C::_scoreLayout)
        .Field("_headlineLayout", &C::_headlineLayout)
        .Field("_regularRewardBox", &C::_regularRewardBox)
        .Field("_specialRewardBox", &C::_specialRewardBox)
        .Field("_chapterHeadline", &C::_chapterHeadline)
        .Field("_comingSoon", &C::_comingSoon)
        .Field("_chapter", &C::_chapter)
        .Field("_rewardSlider", &C::_rewardSlider)
        .Field("_scroll", &C::_scroll)
        .Field("_scrollScreenDelay", &C::_scrollScreenDelay)
        .Field("_scrollScreenToTargetDuration", &C::_scrollScreenToTargetDuration)
        .Field("_scrollBarStartDelay", &C::_scrollBarStartDelay)
        .Field("_scrollBarToTargetDurationMin", &C::_scrollBarToTargetDurationMin)
        .Field("_scrollBarToTargetDurationMax", &C::_scrollBarToTargetDurationMax)
        .Method("InitializeType", &C::InitializeType);
}

} // namespace Vellgate::LiveOps::ProgressionViews
