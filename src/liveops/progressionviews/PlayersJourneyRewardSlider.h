#pragma once
// A journey chapter's progress bar with one icon per reward. Setup makes
// the icons it lacks from _sliderIconTemplate (anchored at (0, 0.5) on a
// horizontal bar, (0.5, 0) on a vertical one), shows one per reward and
// hides the rest; without manual spacing icon k of n (1-based) sits at k/n
// of the root's width, with it PlaceIcons puts them at given positions
// along the bar and sizes the bar to the last one.
//
// The bar's value (SliderValue) is piecewise linear between the icons:
// from score 0 at position 0 to the first reward, then from each reward to
// the next, divided by the last icon's position; at or past the last
// reward it is 1. Defunct rewards count like the others here.
//
// SetChapterProgress sets the value and, when asked, the icons: completed
// when the progress reaches the reward or its kind can no longer be paid;
// special rewards in the special look; with _revealNextReward the next
// regular reward ahead shows its small icon in place of its number.
//
// Nothing here throws; without a chapter the value is 0.

#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {
class CloneMap;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class UISlider;
}

namespace Vellgate::LiveOps::Progression {
class PlayersJourneyChapter;
class PlayersJourneyLoot;
} // namespace Vellgate::LiveOps::Progression

namespace Vellgate::LiveOps::ProgressionViews {

class PlayersJourneyRewardSliderIcon;

class PlayersJourneyRewardSlider : public Engine::Behaviour {
public:
    PlayersJourneyRewardSlider() = default;
    // A copy (an instantiated template) takes the designer data only.
    PlayersJourneyRewardSlider(const PlayersJourneyRewardSlider& other);

    PlayersJourneyRewardSliderIcon* _sliderIconTemplate = nullptr;
    UI::Core::UISlider* _slider = nullptr;
    Engine::RectTransform* _sliderTransform = nullptr;
    Engine::RectTransform* _rootRectTransform = nullptr;
    bool _horizontal = false;
    bool _revealNextReward = false;

    // The bar's value for a progress inside a chapter whose icons sit at
    // positions (one per reward, along the bar).
    static float SliderValue(const Progression::PlayersJourneyChapter& chapter, std::span<const float> positions,
                             std::int64_t chapterProgress);
    // Whether a reward's kind can no longer be paid.
    static bool IsDefunct(const Progression::PlayersJourneyLoot& reward);

    void Setup(const Progression::PlayersJourneyChapter& chapter, bool manualSpacing);
    void PlaceIcons(std::span<const float> positions);
    virtual void SetChapterProgress(std::int64_t chapterProgress, bool updateIcons);
    float GetSliderValue(std::int64_t chapterProgress) const;
    // The bar's fill, as last set.
    float value() const { return _value; }
    virtual void SetValue(float value);

    const std::vector<PlayersJourneyRewardSliderIcon*>& icons() const { return _icons; }
    const Progression::PlayersJourneyChapter* currentChapter() const { return _currentChapter; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PlayersJourneyRewardSlider>& t);

protected:
    Engine::RectTransform* barTransform();
    // The bar's length along its axis.
    float barLength();

private:
    void UpdateIcons(std::int64_t chapterProgress);

    std::vector<PlayersJourneyRewardSliderIcon*> _icons;
    std::vector<float> _positions;
    const Progression::PlayersJourneyChapter* _currentChapter = nullptr;
    float _value = 0.0f;
};

} // namespace Vellgate::LiveOps::ProgressionViews
