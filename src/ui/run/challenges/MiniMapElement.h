#pragma once
// The vertical mini map of a challenge track: the runner marker climbs from
// the bottom (anchored y 0) by the run's total distance over the track's
// length times the map's height, unclamped (past the end it leaves the
// map); the track's exits are markers placed at their share of the exit
// container's height, and each punches its scale and fades to
// _exitFadeAmount once the runner has reached it, only once (every exit a
// jump passes reacts in that same change). Exits sharing a position all
// react together.
//
// Init (each showing of its screen) first cleans up, then follows the run
// of the game controller from the class's provider (InitializeType) or the
// distance it is given; Cleanup (each hiding) destroys the markers and
// stops following, and does nothing when there is nothing to clean. A
// missing reference skips what it would move. Nothing here throws.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "run/IRunData.h"
#include "run/MiniMapInfo.h"

#include <map>

namespace Engine {
class CloneMap;
class Image;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Run {
class IGameController;
}

namespace Vellgate::UI::Run::Challenges {

class MiniMapElement : public Engine::Behaviour {
public:
    Engine::RectTransform* _root = nullptr;
    Engine::RectTransform* _playerContainer = nullptr;
    Engine::Image* _exitTemplate = nullptr;
    Engine::RectTransform* _exitContainer = nullptr;
    float _punchStrength = 0.5f;
    float _punchDuration = 0.2f;
    int _punchVibrato = 10;
    float _punchElasticity = 1.0f;
    float _exitFadeAmount = 0.5f;
    float _exitFadeDuration = 0.2f;
    float _exitFadeStartDelay = 0.1f;

    MiniMapElement() = default;
    // The designer's fields; the copy starts afresh.
    MiniMapElement(const MiniMapElement& other);

    static void InitializeType(Engine::Provider<Vellgate::Run::IGameController> gameControllerProvider);
    static void ResetForTests();

    // Follows the current run of the game controller (nothing without one).
    void Init(const Vellgate::Run::MiniMapInfo& miniMapInfo);
    void Init(const Vellgate::Run::MiniMapInfo& miniMapInfo, const Vellgate::Run::IRunData::IntValue* totalDistance);
    void Cleanup();

    // The exits still ahead, by their position on the map.
    const std::multimap<float, Engine::Handle<Engine::Image>>& exits() const { return _exits; }
    bool following() const { return _shouldCleanUp; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MiniMapElement>& t);

private:
    void OnDistanceChanged(int distance);
    void React(Engine::Image& exit);

    Vellgate::Run::MiniMapInfo _miniMapInfo;
    std::multimap<float, Engine::Handle<Engine::Image>> _exits;
    Engine::Subscription _distanceChanged;
    bool _shouldCleanUp = false;
};

} // namespace Vellgate::UI::Run::Challenges
