#pragma once
// Counts slow frames while a run is played: from each run start, resume or
// revive until the run is paused or the state leaves the run state. Ticks
// through the central updater with the unscaled frame time (DoUpdate).
// A frame counts for a threshold when it is strictly longer; one longer
// than LagSpikeThreshold is also a lag spike.
//
// Percentages are count x 100 / counted frames in single precision,
// rounded to one decimal (ties to even) and written "0.0"-style with an
// invariant decimal point; "0.0" when nothing was counted.
//
// Events: lowMemoryWarning() relays NotifyLowMemory (the platform's
// low-memory notification, wired by the composition root).

#include "app/device/IPerformanceHelper.h"
#include "core/timing/IUpdate.h"
#include "engine/base/Subscription.h"

#include <array>

namespace Vellgate::App::Device {

class IRunSignals;

class PerformanceHelper final : public IPerformanceHelper, public Core::Timing::IUpdate {
public:
    static constexpr float LagSpikeThreshold = 0.15f;
    static constexpr float Threshold17MS = 0.017f;
    static constexpr float Threshold23MS = 0.023f;
    static constexpr float Threshold34MS = 0.034f;
    static constexpr float Threshold75MS = 0.075f;
    static constexpr float Threshold150MS = 0.15f;
    static constexpr float Threshold250MS = 0.25f;
    static constexpr float Threshold500MS = 0.5f;
    static constexpr std::array<float, 7> thresholds = {Threshold17MS,  Threshold23MS,  Threshold34MS, Threshold75MS,
                                                        Threshold150MS, Threshold250MS, Threshold500MS};

    // registerForUpdate: false leaves the ticking to the caller (tests).
    explicit PerformanceHelper(IRunSignals& runs, bool registerForUpdate = true);
    ~PerformanceHelper() override;

    Engine::EventView<> lowMemoryWarning() override { return _lowMemory.view(); }
    int lagSpikesSinceRevive() const override { return _lagSpikes; }
    float timeSinceLagSpike() const override;
    std::string framePercentOver17MS() const override { return Percent(0); }
    std::string framePercentOver23MS() const override { return Percent(1); }
    std::string framePercentOver34MS() const override { return Percent(2); }
    std::string rawFrameCounts() const override;

    void DoUpdate(float deltaTime) override;
    void NotifyLowMemory() { _lowMemory.Publish(); }
    bool tracking() const { return _tracking; }

    // "0.0"-style text of count x 100 / frames (see the class comment).
    static std::string PercentText(int count, int frames);

private:
    void Reset();
    std::string Percent(std::size_t index) const { return PercentText(_counts[index], _frames); }

    std::array<int, 7> _counts{};
    int _frames = 0;
    int _lagSpikes = 0;
    float _lastLagSpike = 0.0f;
    bool _tracking = false;
    bool _registered = false;
    Engine::Event<> _lowMemory;
    Engine::Subscription _state, _created, _started, _paused, _resumed, _revived;
};

} // namespace Vellgate::App::Device
