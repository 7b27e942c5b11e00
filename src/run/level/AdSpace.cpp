/*
 * Decides at each spawn whether a billboard shows an SDK ad or placeholder art, follows the ad's
 * loading, and reports it when the billboard leaves the track. OnCreated looks up the SDK object
 * once, so InitializeType has to supply the services before billboards are created. OnSpawned then
 * makes the choice and starts the clock, Update advances the ad space and swaps the placeholder,
 * and Despawn reads the recorded times before clearing them. The services and the random stream
 * are class-wide, shared by all billboards.
 */
#include "run/level/AdSpace.h"

#include "analytics/ISingleRunAnalytics.h"
#include "engine/base/Random.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Run::Level {

namespace {

constexpr std::int32_t StreamSeed = 0x41645370;
// A float holds every integer up to 2^24 exactly, so dividing a draw by this count loses nothing:
// 4194304 gives exactly 0.25.
constexpr std::int32_t DrawSteps = 1 << 24;

// The ad spaces' own stream: the run's and the level's draws never see it.
Engine::Random& Stream() {
    static Engine::Random stream(StreamSeed);
    return stream;
}

} // namespace

void SdkAdSpace::OnEnable() {
    // A fresh space replaces the old one at each enabling, so it takes up the current designer
    // values.
    _space = Engine::InLevelAdSpace(_imageRatio, _showsOwnPlaceholder);
    _space.Activate();
}

void SdkAdSpace::Reflect(Engine::TypeBuilder<SdkAdSpace>& t) {
    t.Name("SdkAdSpace")
        .Base<Engine::Behaviour>()
        .Field("_imageRatio", &SdkAdSpace::_imageRatio)
        .Field("_showsOwnPlaceholder", &SdkAdSpace::_showsOwnPlaceholder);
}

AdSpace::Services& AdSpace::Shared() {
    static Services services;
    return services;
}

void AdSpace::InitializeType(Services services) {
    Shared() = std::move(services);
    // Restarting the stream from its seed makes the sequence of draws repeat after each
    // initialization.
    Stream() = Engine::Random(StreamSeed);
}

void AdSpace::ResetTypeForTests() {
    Shared() = {};
    Stream() = Engine::Random(StreamSeed);
}

float AdSpace::PlaceholderRatio(float configured) {
    // Tested before the clamp, which would pass a NaN through; r < NaN is false, so each draw
    // would then choose the ad. Negative infinity also gives 1, not 0.
    if (!std::isfinite(configured)) return 1.0f;
    return std::clamp(configured, 0.0f, 1.0f);
}

double AdSpace::RealtimeNow() {
    const Services& services = Shared();
    return services.realtime ? services.realtime() : Engine::Time::realtimeSinceStartupAsDouble();
}

float AdSpace::Now() const { return static_cast<float>(RealtimeNow()); }

Engine::InLevelAds* AdSpace::inLevelAds() { return Shared().inLevelAds ? Shared().inLevelAds() : nullptr; }

bool AdSpace::inGameAdSessionStarted() const { return _ads && _ads->sessionStarted(); }

float AdSpace::timeToLoadAd() const {
    if (!_loadedTime || !_spawnTime) return std::numeric_limits<float>::quiet_NaN();
    return *_loadedTime - *_spawnTime;
}

// Age at the last Update, not at the moment of the call; NaN again once Despawn has cleared the
// spawn time.
float AdSpace::timeSinceSpawned() const {
    if (!_spawnTime) return std::numeric_limits<float>::quiet_NaN();
    return _updateTime - *_spawnTime;
}

void AdSpace::OnCreated() {
    _ads = inLevelAds();
    _aspectRatio = Engine::InLevelAds::GetImageRatioDescription(_sdkAdSpace ? _sdkAdSpace->_imageRatio
                                                                            : Engine::AdImageRatio::Billboard6x1);
    Core::Pools::PooledSceneObject::OnCreated();
}

void AdSpace::OnSpawned() {
    if (!transform()->parent()) {
        // Made ahead by its pool (a spawner places it under itself): not on a
        // track, so no draw from the stream and nothing to report.
        _showPlaceholder = true;
        _spawnTime.reset();
        _loadedTime.reset();
        Core::Pools::PooledSceneObject::OnSpawned();
        return;
    }
    if (!inGameAdSessionStarted()) {
        _showPlaceholder = true;
    } else if (const auto settings = Shared().onlineSettings ? Shared().onlineSettings() : nullptr) {
        // The stream advances only here, with a session and settings present. With a ratio of
        // 0.25, a draw of 4194303 shows the placeholder and 4194304 the ad, since the comparison
        // is strict.
        const float r = static_cast<float>(Stream().Range(0, DrawSteps)) / static_cast<float>(DrawSteps);
        _showPlaceholder = r < PlaceholderRatio(settings->data().adSpacePlaceholderRatio);
    } else {
        _showPlaceholder = false;
    }
    if (_sdkAdSpace) {
        _sdkAdSpace->sceneObject()->SetActive(!_showPlaceholder);
        _sdkAdSpace->space().Activate();
    }
    if (_placeholder) _placeholder->SetActive(true);
    // Set at spawn so that the first Update advances the ad by the time since the spawn, not by
    // the time spent in the pool.
    _updateTime = Now();
    _spawnTime = _updateTime;
    _loadedTime.reset();
    Core::Pools::PooledSceneObject::OnSpawned();
}

void AdSpace::Update() {
    const float previous = _updateTime;
    _updateTime = Now();
    bool wanted = _showPlaceholder;
    if (_sdkAdSpace && !_showPlaceholder) {
        if (_ads) _sdkAdSpace->space().Advance(*_ads, _updateTime - previous);
        if (_sdkAdSpace->space().loaded()) {
            // Only the first update that sees the ad loaded sets the time; later ones must not
            // move it.
            if (!_loadedTime) _loadedTime = _updateTime;
        } else {
            wanted = !_sdkAdSpace->_showsOwnPlaceholder;
        }
    }
    if (_placeholder && _placeholder->activeSelf() != wanted) _placeholder->SetActive(wanted);
}

void AdSpace::Despawn() {
    // Spawned at 10 s, loaded at 12.5 s and last updated at 40 s, a billboard reports an age of 30
    // and a load time of 2.5.
    if (!_showPlaceholder && _spawnTime) {
        if (Analytics::ISingleRunAnalytics* analytics = Shared().runAnalytics ? Shared().runAnalytics() : nullptr) {
            const std::optional<float> loadTime =
                _loadedTime ? std::optional<float>(*_loadedTime - *_spawnTime) : std::nullopt;
            analytics->AdSpaceDespawned(_aspectRatio, timeSinceSpawned(), loadTime);
        }
        // Cleared even without analytics, so a second Despawn does not report the same spawn
        // again.
        _spawnTime.reset();
    }
    Core::Pools::PooledSceneObject::Despawn();
}

void AdSpaceCameraRegisterer::OnEnable() {
    // Registered per enabling: a camera enabled before the session starts
    // is registered when it is enabled again after it.
    Engine::InLevelAds* ads = AdSpace::inLevelAds();
    if (ads && ads->sessionStarted()) ads->RegisterCamera(sceneObject()->name());
}

void AdSpaceCameraRegisterer::Reflect(Engine::TypeBuilder<AdSpaceCameraRegisterer>& t) {
    t.Name("AdSpaceCameraRegisterer").Base<Engine::Behaviour>();
}

void AdSpace::OnCloned(const Engine::CloneMap& map) {
    Core::Pools::PooledSceneObject::OnCloned(map);
    // The copied pointers are translated through the map so that the clone refers to its own ad
    // object and placeholder rather than the template's.
    _sdkAdSpace = map.Map(_sdkAdSpace);
    _placeholder = map.Map(_placeholder);
}

void AdSpace::Reflect(Engine::TypeBuilder<AdSpace>& t) {
    t.Name("AdSpace")
        .Base<Core::Pools::PooledSceneObject>()
        .Field("_sdkAdSpace", &AdSpace::_sdkAdSpace)
        .Field("_placeholder", &AdSpace::_placeholder);
}

} // namespace Vellgate::Run::Level
