#pragma once
// One crate of the drone delivery tab's grid. A closed crate shows its
// crate picture; an opened one the opened picture (with a reward) or the
// empty icon. A tap the tab allows (ICrateCellCallbacks::CanBeClicked)
// opens the crate at once through the tab (the hammer is spent and the
// reward paid in that call) and then plays the opening: after
// OpeningSeconds the reward shows and the tab hears OnCrateOpened. A tap
// it refuses springs back and tells the tab.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Button;
class CloneMap;
class Image;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::Views::Dailies {

class ICrateCellCallbacks {
public:
    virtual ~ICrateCellCallbacks() = default;
    virtual bool CanBeClicked(int index) = 0;
    virtual void OnCellClicked(int index) = 0;
    virtual void OnCellClickButWasNotAllowed() = 0;
    virtual void OnCrateOpened(int index) = 0;
};

class CrateCell : public Engine::Behaviour {
public:
    // openCrateInitialDelay + openCrateDamagedDuration + openCrateSwitchDuration.
    static constexpr float OpeningSeconds = 1.2f;

    CrateCell() = default;
    CrateCell(const CrateCell& other);

    Engine::SceneObject* _crateImage = nullptr;
    Engine::SceneObject* _openedImage = nullptr;
    Engine::SceneObject* _emptyImage = nullptr;
    Engine::Image* _rewardImage = nullptr;
    Engine::Button* _button = nullptr;

    void Setup(int index, ICrateCellCallbacks* callbacks, bool hasReward, const std::string& rewardIcon,
               bool wasOpened);
    void OnClicked();

    int index() const { return _index; }
    bool opened() const { return _opened; }
    bool opening() const { return _opening; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<CrateCell>& t);

protected:
    void OnDestroy() override;

private:
    void ShowOpened();

    int _index = -1;
    ICrateCellCallbacks* _callbacks = nullptr;
    bool _hasReward = false;
    bool _opened = false;
    bool _opening = false;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::LiveOps::Views::Dailies
