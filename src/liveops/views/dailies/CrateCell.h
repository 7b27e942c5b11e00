#pragma once
// One crate of the drone delivery tab's grid. A closed crate shows its
// crate picture with its model closed; an opened one the opened picture
// (with a reward) or the empty icon. Pressing a crate the tab allows
// (ICrateCellCallbacks::CanBeClicked) grows it to crateClickedScale; the
// release opens it: the tab hears OnCellClicked at once (the hammer is
// spent and the reward paid in that call), then the model cracks
// (Damaged for openCrateDamagedDuration, then Destroyed) and the opening
// plays: after openCrateInitialDelay the tab plays the opened sound, the
// reward (or the empty icon) grows in over openCrateSwitchDuration while
// the crate goes; a reward then waits openCrateDelayBeforeCelebration and
// gives way to the opened picture; the cell takes the opened look and the
// tab hears OnCrateOpened. A release the tab refuses springs the crate
// back to crateDefaultScale and tells the tab.

#include "engine/base/Color.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

#include <memory>
#include <string>

namespace Engine {
class CloneMap;
class Image;
class RectTransform;
class SceneObject;
class Sequence;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::Views::Dailies {

class CrateModel;

class ICrateCellCallbacks {
public:
    virtual ~ICrateCellCallbacks() = default;
    virtual bool CanBeClicked(int index) = 0;
    virtual void OnCellClicked(int index) = 0;
    virtual void OnCellClickButWasNotAllowed() = 0;
    virtual void OnCrateOpened(int index) = 0;
    virtual void PlayCrateOpenedAudio(bool hasReward) = 0;
};

class CrateCell : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    static constexpr float PressSeconds = 0.1f;

    CrateCell() = default;
    CrateCell(const CrateCell& other);

    Engine::SceneObject* _crateImage = nullptr;
    CrateModel* _crateModel = nullptr;
    Engine::SceneObject* _openedImage = nullptr;
    Engine::Image* _emptyImage = nullptr;
    Engine::Image* _rewardImage = nullptr;
    Engine::SceneObject* _trail = nullptr;
    float _crateDefaultScale = 1.0f;
    float _crateSelectedScale = 1.2f;
    float _crateClickedScale = 1.2f;
    Engine::Color _defaultEmptyIconColor = Engine::Color::White;
    float _defaultEmptyIconAlpha = 0.2f;
    Engine::Color _flyingEmptyIconColor = Engine::Color::White;
    float _flyingEmptyIconAlpha = 1.0f;
    Engine::Color _defaultCrateBackgroundColor = Engine::Color::White;
    float _defaultCrateBackgroundColorAlpha = 0.4f;
    Engine::Color _completedCrateBackgroundColor = Engine::Color::White;
    float _completedCrateBackgroundColorAlpha = 0.8f;
    Engine::Color _emptyCrateBackgroundColor = Engine::Color::White;
    float _emptyCrateBackgroundColorAlpha = 0.8f;
    float _openCrateInitialDelay = 0.4f;
    float _openCrateDamagedDuration = 0.4f;
    float _openCrateSwitchDuration = 0.4f;
    float _openCrateDelayBeforeCelebration = 0.4f;
    float _delayBeforeFadeToRed = 0.4f;
    float _fadeToRedDuration = 0.2f;
    float _fadeFromRedDuration = 0.2f;
    float _delayBeforeFadeFromRed = 0.5f;
    Engine::Ease _openCrateRewardScaleEase = Engine::Ease::OutBack;

    // crateBackground: the image behind the crate (the cell's own when null).
    void Setup(int index, ICrateCellCallbacks* callbacks, bool hasReward, const std::string& rewardIcon,
               Engine::Image* crateBackground, bool wasOpened);
    // The press and the release of the cell.
    void OnClicked();
    void OnRelease();
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    // The reveal's steps: all at once with a duration of 0.
    void HideContent(float scaleDuration);
    std::shared_ptr<Engine::Sequence> GetHideRewardSequence(float scaleDuration);
    std::shared_ptr<Engine::Sequence> GetShowRewardSequence(bool isReveal, float scaleDuration);
    std::shared_ptr<Engine::Sequence> ShowCrate(bool show, float scaleDuration, Engine::Ease easing);
    void SetRenderesActive(bool active);
    void ResetState();

    int index() const { return _index; }
    bool opened() const { return _opened; }
    bool opening() const { return _opening; }
    bool hasReward() const { return _hasReward; }
    bool showTrail() const;
    void setShowTrail(bool shown);
    Engine::RectTransform* rewardTransform() const;
    Engine::RectTransform* rectTransform() const;
    Engine::Image* background() const { return _background; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<CrateCell>& t);

protected:
    void OnDestroy() override;

private:
    void ShowOpened();
    void RunClickedSequence();
    void StartOpening();
    void FinishOpening();
    void SetBackground(Engine::Color color, float alpha);
    void SetEmptyIcon(Engine::Color color, float alpha);
    Engine::SceneObject* RewardObject() const;
    void ScaleCrate(float scale, float seconds);

    int _index = -1;
    ICrateCellCallbacks* _callbacks = nullptr;
    bool _hasReward = false;
    std::string _rewardIcon;
    Engine::Image* _background = nullptr;
    bool _opened = false;
    bool _opening = false;
    bool _pressed = false;
    std::shared_ptr<Engine::Sequence> _sequence;
};

} // namespace Vellgate::LiveOps::Views::Dailies
