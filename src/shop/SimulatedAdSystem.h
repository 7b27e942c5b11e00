#pragma once
// Rewarded videos without an ad network, for trying every video offer end
// to end on a developer's machine (bound only by "--simulated-ads" in
// builds that install debug tools; shipped builds keep AdNetworkAdSystem).
// A video becomes available AvailabilityWaitTime seconds of game time
// after someone asks for one; a play is a VideoPlayTime countdown in the
// ad background popup (one decimal), after which the popup offers
// tap-to-close and, once it has closed, the caller is told the video was
// watched. Each play uses the video up: the next one waits again.
//
// TryPlayVideo without a video shows the no-videos popup (which asks for
// availability and starts the play when the answer comes); StartVideo
// without a video does nothing and never calls back. A play asked for
// while one runs is ignored. The events can be subscribed to but are never
// raised, and nothing is reported to analytics. Both routines follow game
// time, so a time scale of 0 holds them.

#include "engine/base/Event.h"
#include "engine/routines/RoutineHandle.h"
#include "shop/IAdSystem.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::Shop {

class SimulatedAdSystem final : public IAdSystem {
public:
    static constexpr float AvailabilityWaitTime = 2.0f;
    static constexpr float VideoPlayTime = 3.0f;

    explicit SimulatedAdSystem(std::shared_ptr<UI::Core::IUISystem> ui);
    ~SimulatedAdSystem() override;

    void Init(const std::string&, bool, bool, int) override {}
    bool initialized() const { return true; }
    bool IsVideoAvailable() const override { return _isVideoAvailable; }
    bool IsVideoPlaying() const override { return _isVideoPlaying; }
    void IsVideoAvailableAsync(std::function<void(bool)> onResponse) override;
    void TryPlayVideo(std::string_view source, std::function<void(bool)> onFinished) override;
    void StartVideo(std::string_view source, std::function<void(bool)> onFinished) override;
    void CancelAd() override;
    float timeLeft() const { return _timeLeft; }

    static void Reflect(Engine::TypeBuilder<SimulatedAdSystem>& t);

    Engine::EventView<const std::string&> videoAvailable() override { return _videoAvailable.view(); }
    Engine::EventView<const std::string&> videoShown() override { return _videoShown.view(); }
    Engine::EventView<const std::string&> videoHidden() override { return _videoHidden.view(); }
    Engine::EventView<const std::string&> videoPlayCompleted() override { return _videoPlayCompleted.view(); }
    Engine::EventView<const std::string&> videoPlayDismissed() override { return _videoPlayDismissed.view(); }
    Engine::EventView<const std::string&> videoPlayFailed() override { return _videoPlayFailed.view(); }
    Engine::EventView<const std::string&> videoClicked() override { return _videoClicked.view(); }

private:
    void Play(std::function<void(bool)> onFinished);
    Engine::Routine WaitForAvailability(std::function<void(bool)> onFinished);
    Engine::Routine PlayVideoRoutine(std::function<void(bool)> onFinished);

    Engine::Event<const std::string&> _videoAvailable, _videoShown, _videoHidden, _videoPlayCompleted,
        _videoPlayDismissed, _videoPlayFailed, _videoClicked;
    bool _isVideoPlaying = false;
    std::shared_ptr<UI::Core::IUISystem> _ui;
    bool _isVideoAvailable = false;
    Engine::RoutineHandle _waitForPlayStatusRoutine;
    float _timeLeft = 0.0f;
};

} // namespace Vellgate::Shop
