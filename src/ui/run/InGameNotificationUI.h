#pragma once
// The in-run banner that announces a first: a zone of the main world or
// another world reached for the first time in this save, and the first
// pickup ever of a powerup. Announcements queue and show one at a time,
// 0.2 s apart: the badge and the background scale in at once, the icon
// after _iconScaleInStartDelay, the name after _nameLabelInStartDelay; the
// banner holds _timeOnScreen, scales out and hides. Each show plays the
// banner's sound and slows the run: a game-time modifier from
// _timescaleTarget back to 1 over _timescaleDuration along _timescaleCurve
// (those of overlapping banners multiply). Its own tweens and waits run on
// the engine's scaled frame time, which the run's modifiers do not slow.
//
// Entering a chunk (OnTraveledToNewZone, before the level marks it
// visited): a world other than the main one is announced when the save has
// not visited that world; a main-world zone when the save has not visited
// that world-and-zone; never for a pair of _worldZoneBlacklist. A new-area
// trigger (VisitWorld) announces its world unless the world is in
// _worldBlacklist or visited, and marks the world and the area visited. A
// powerup start (OnPowerUpPickedUp) is announced, and answers true, when
// its origin is neither Internal nor Infinite, its name is not in
// _powerupBlacklist, the save's statistics count no pickup of it and the
// run's count of it is at most 1. Nothing at all in a tutorial run.
//
// A banner cut during its scale-out (the screen hid) is put back to scale
// 1 and alpha 0 when it shows again.
//
// What the banner reads of the layers above the UI (the save's visits and
// statistics, the area store, a powerup's unlock loot, the run's clock)
// comes from the class's sources (InitializeType).
//
// Fails: never throws; missing designer references are skipped.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"
#include "interactables/PowerupOrigin.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "ui/core/IconTransform.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class CloneMap;
class Image;
class Label;
class RectTransform;
class Transform;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {
class AreaData;
}

namespace Vellgate::Interactables {
class Powerup;
}

namespace Vellgate::Level {
class LevelChunk;
}

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Core {
class BaseLayout;
class IUISound;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Run {

class InGameNotificationUI : public Engine::Behaviour {
public:
    static constexpr float WaitBetweenBanners = 0.2f;

    struct ShowData {
        std::string name;
        std::string sprite;
        std::optional<Core::IconTransform> iconTransform;
    };
    struct WorldZoneBlacklistItem {
        Level::LevelWorld world = Level::LevelWorld::Main;
        Level::LevelZone zone = Level::LevelZone::Zone1;
        static void Reflect(Engine::TypeBuilder<WorldZoneBlacklistItem>& t);
    };
    // An area of the area store as the banner shows it.
    struct Area {
        Level::LevelWorld world = Level::LevelWorld::None;
        Level::LevelZone zone = Level::LevelZone::None;
        std::string nameKey;
        std::string sprite;
        Core::IconTransform iconTransform;
    };
    struct Sources {
        // The area store's entry for a world and zone; none when it has none.
        std::function<std::optional<Area>(Level::LevelWorld, Level::LevelZone)> area;
        // A new-area trigger's area data, read.
        std::function<Area(const Economy::AreaData&)> readArea;
        std::function<bool(Level::LevelWorld)> hasVisitedWorld;
        std::function<bool(Level::LevelWorld, Level::LevelZone)> hasVisited;
        // Marks the world and the area (world and zone) visited in the save.
        std::function<void(Level::LevelWorld, Level::LevelZone)> visit;
        // The save's statistics' pickups of a powerup (by lower-case name).
        std::function<int(const std::string&)> savedPickups;
        // The banner of a powerup's unlock loot (singular name, icon,
        // notification icon transform); none without unlock loot.
        std::function<std::optional<ShowData>(const Interactables::Powerup&)> powerupBanner;
        // Adds a modifier to the run's game time (start, target, duration).
        std::function<void(float, float, float, const Engine::AnimationCurve&)> addTimeModifier;
        // The current run is the tutorial run.
        std::function<bool()> isTutorialRun;
        // The current run's pickups of each powerup; none outside a run.
        std::function<const Engine::OrderedMap<std::string, int>*()> runPickupCounts;
    };

    InGameNotificationUI();
    InGameNotificationUI(const InGameNotificationUI& other);
    ~InGameNotificationUI() override;

    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Image* _icon = nullptr;
    Core::BaseLayout* _centerLayout = nullptr;
    Engine::Label* _nameLabel = nullptr;
    Engine::Image* _newLabel = nullptr;
    Engine::Transform* _background = nullptr;
    std::string _audioDefinition;
    std::vector<std::string> _powerupBlacklist;
    std::vector<WorldZoneBlacklistItem> _worldZoneBlacklist;
    std::vector<Level::LevelWorld> _worldBlacklist;
    float _newLabelScaleInDuration = 0.3f;
    Engine::Ease _newLabelScaleInEase = Engine::Ease::OutBack;
    float _newLabelScaleInOvershoot = 3.0f;
    float _backgroundScaleInDuration = 0.3f;
    Engine::Ease _backgroundScaleInEase = Engine::Ease::OutBack;
    float _backgroundScaleInOvershoot = 3.0f;
    float _iconScaleInDuration = 0.3f;
    Engine::Ease _iconScaleInEase = Engine::Ease::OutBack;
    float _iconScaleInOvershoot = 3.0f;
    float _iconScaleInStartDelay = 0.2f;
    float _nameLabelScaleInDuration = 0.3f;
    Engine::Ease _nameLabelScaleInEase = Engine::Ease::OutBack;
    float _nameLabelScaleInOvershoot = 3.0f;
    float _nameLabelInStartDelay = 0.4f;
    float _containerScaleOutDuration = 0.3f;
    Engine::Ease _containerScaleOutEase = Engine::Ease::InBack;
    float _containerScaleOutOvershoot = 3.0f;
    float _timeOnScreen = 0.5f;
    Engine::AnimationCurve _timescaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _timescaleTarget = 0.2f;
    float _timescaleDuration = 3.0f;

    static void InitializeType(Sources sources);
    static void ResetForTests();
    // The current run is the tutorial run (false without a source).
    static bool IsTutorialRun();
    static const Engine::OrderedMap<std::string, int>* RunPickupCounts();

    // Once, when the in-run screen is loaded.
    void Setup(const Localization::IStrings* strings);
    // At each showing of the in-run screen.
    void Showing(bool isTutorialRun);
    // When the in-run screen hides: the show stops and the queue empties.
    void Hiding();

    void OnTraveledToNewZone(const Level::LevelChunk* newChunk);
    virtual void VisitWorld(const Economy::AreaData& data);
    bool OnPowerUpPickedUp(const Interactables::Powerup& powerup,
                           const Engine::OrderedMap<std::string, int>* runPickupCounts,
                           Interactables::PowerupOrigin origin);
    void QueueUI(ShowData data);

    // What is waiting (not yet shown) and whether a show runs.
    std::size_t queued() const { return _uiQueue.size(); }
    bool showing() const { return static_cast<bool>(_showRoutine); }
    // The names shown so far, in order (the banner's own record).
    const std::vector<std::string>& shownNames() const { return _shownNames; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<InGameNotificationUI>& t);

private:
    Engine::Routine ShowRoutine();
    Engine::Routine Show(ShowData data);
    void QueueArea(const Area& area);
    std::shared_ptr<Engine::Tween> ScaleTo(Engine::Transform* target, float to, float duration, Engine::Ease ease,
                                           float overshoot, float delay);
    Engine::Transform* Banner();

    const Localization::IStrings* _strings = nullptr;
    std::unique_ptr<Core::IUISound> _audioInstance;
    std::deque<ShowData> _uiQueue;
    Engine::RoutineHandle _showRoutine;
    Engine::Vector2 _originalOffsetMin{0.0f, 0.0f};
    Engine::Vector2 _originalOffsetMax{0.0f, 0.0f};
    bool _isTutorialRun = false;
    std::vector<std::string> _shownNames;
    // The tweens of the running show, killed when the next one starts.
    std::vector<std::shared_ptr<Engine::Tween>> _tweens;
};

} // namespace Vellgate::UI::Run
