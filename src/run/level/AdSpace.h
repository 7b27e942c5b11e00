#pragma once
// A billboard in the track that shows an in-level ad or the game's own
// placeholder art. Chunks carry billboards as pooled objects; each spawn
// decides afresh: without the SDK's session the placeholder, otherwise the
// SDK's ad space with probability 1 - adSpacePlaceholderRatio (a ratio that
// is not finite reads as 1; it is clamped to [0, 1]). The draw comes from
// a random stream of the ad spaces' own, so the run's other draws (and a
// replay) do not move with it.
//
// While an SDK space is on the track the placeholder stands in until its
// ad has loaded, unless the SDK shows a placeholder of its own. When the
// billboard leaves the track, an SDK billboard reports its age and its
// load time (none when it never loaded) under its image ratio's text to
// the current run's analytics; placeholder billboards report nothing. All
// times are real seconds since start-up. A billboard its pool makes ahead
// (no parent: not placed by a spawner) draws nothing and reports nothing.

#include "core/pools/PooledSceneObject.h"
#include "engine/platform/InLevelAds.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class CloneMap;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Online {
template <class T>
class IOnlineSettings;
struct SettingsData;
} // namespace Vellgate::Online

namespace Vellgate::Analytics {
class ISingleRunAnalytics;
}

namespace Vellgate::Run::Level {

// The SDK's ad-space component on the billboard's ad object: its image
// ratio and whether the SDK shows its own placeholder while loading
// (designer data), and the stand-in's load state.
class SdkAdSpace : public Engine::Behaviour {
public:
    Engine::AdImageRatio _imageRatio = Engine::AdImageRatio::Billboard6x1;
    bool _showsOwnPlaceholder = false;

    Engine::InLevelAdSpace& space() { return _space; }
    const Engine::InLevelAdSpace& space() const { return _space; }
    void OnEnable() override;

    static void Reflect(Engine::TypeBuilder<SdkAdSpace>& t);

private:
    Engine::InLevelAdSpace _space;
};

class AdSpace : public Core::Pools::PooledSceneObject {
public:
    struct Services {
        std::function<std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>>()> onlineSettings;
        // The current run's analytics (through the game controller's run
        // data); none outside a run.
        std::function<Analytics::ISingleRunAnalytics*()> runAnalytics;
        std::function<Engine::InLevelAds*()> inLevelAds;
        // Real seconds since start-up; empty: the engine's.
        std::function<double()> realtime;
    };

    // Designer data.
    SdkAdSpace* _sdkAdSpace = nullptr;
    Engine::SceneObject* _placeholder = nullptr;

    static void InitializeType(Services services);
    static void ResetTypeForTests();
    // The ratio as the spawn uses it.
    static float PlaceholderRatio(float configured);
    // The SDK's stand-in, when the composition root gave one.
    static Engine::InLevelAds* inLevelAds();
    // Real seconds since start-up, by the clock the composition root gave.
    static double RealtimeNow();

    void Despawn() override;
    void OnSpawned() override;
    void OnCreated() override;

    bool inGameAdSessionStarted() const;
    bool inGameAdSdkLoaded() const { return _sdkAdSpace && _sdkAdSpace->space().loaded(); }
    bool showPlaceholder() const { return _showPlaceholder; }
    const std::string& aspectRatio() const { return _aspectRatio; }
    // NaN unless both are known.
    float timeToLoadAd() const;
    float timeSinceSpawned() const;

    void Update() override;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<AdSpace>& t);

private:
    static Services& Shared();
    float Now() const;

    bool _showPlaceholder = true;
    Engine::InLevelAds* _ads = nullptr;
    std::optional<float> _spawnTime;
    std::optional<float> _loadedTime;
    float _updateTime = 0.0f;
    std::string _aspectRatio;
};

// On a camera that should see in-level ads: registers it with the SDK's
// session each time it is enabled after the session has started.
class AdSpaceCameraRegisterer : public Engine::Behaviour {
public:
    void OnEnable() override;
    static void Reflect(Engine::TypeBuilder<AdSpaceCameraRegisterer>& t);
};

} // namespace Vellgate::Run::Level
