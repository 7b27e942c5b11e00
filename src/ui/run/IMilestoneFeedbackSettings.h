#pragma once
// The timings of one milestone reward's animation: seconds, except
// movingIconSpeed (world units per second of the flying icon).

namespace Vellgate::UI::Run {

class IMilestoneFeedbackSettings {
public:
    virtual ~IMilestoneFeedbackSettings() = default;
    virtual float slideUpDuration() const = 0;
    virtual float expandDuration() const = 0;
    virtual float collapseDuration() const = 0;
    virtual float expandAndCollapseOutDuration() const = 0;
    virtual float vaultDisplayHideDelay() const = 0;
    virtual float movingIconSpeed() const = 0;
};

} // namespace Vellgate::UI::Run
