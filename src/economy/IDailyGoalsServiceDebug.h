#pragma once
// Debug operations of the daily goals (debug menus of development builds).

namespace Vellgate::Economy {

class IDailyGoalsServiceDebug {
public:
    virtual ~IDailyGoalsServiceDebug() = default;
    // Clears every progress record, then builds the day again.
    virtual void Debug_ResetProgress() = 0;
    // Adds to every unclaimed record's progress, with no limit and no completion.
    virtual void Debug_IncrementProgressAll(int progress) = 0;
    virtual void Debug_ShowSlideIn() = 0;
};

} // namespace Vellgate::Economy
