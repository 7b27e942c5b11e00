#pragma once
// One daily goal of the day, over its saved progress record (which lives
// in the save's daily-goals record and outlives the goal). Goals count
// through setProgressCurrent, which does nothing unless the goal is in
// progress, keeps the count at or below the required count and reports
// the crossing to the service. Kinds attach their listeners in their
// constructor and detach them in Dispose(true); the service disposes every
// goal before it builds the next list.
//
// Text form: "id:{0},progress:{1},progressMax:{2},claimState:{3},extraData:{4},description:{5}".

#include "economy/records/DailyGoalsProgress.h"

#include <cstdint>
#include <string>

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::Economy {

class DailyGoalsObjectiveFactory;
class DailyGoalsObjectiveGroup;
class IDailyGoalsService;

class DailyGoalsObjective {
public:
    enum class State : std::int32_t { InProgress = 0, Claimable = 1, Completed = 2, Locked = 3 };

    DailyGoalsObjective(DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress);
    virtual ~DailyGoalsObjective() = default;
    DailyGoalsObjective(const DailyGoalsObjective&) = delete;
    DailyGoalsObjective& operator=(const DailyGoalsObjective&) = delete;

    // Detaches the kind's listeners once; later calls do nothing.
    virtual void Dispose();
    virtual std::string displayDescription() const;

    const std::string& id() const;
    int progressCurrent() const { return _progress->progress; }
    void setProgressCurrent(int value);
    int progressMax() const;
    State state() const;
    DailyGoalsObjectiveGroup* group() const;
    // Stores the count with no state check and no completion report.
    void ForceProgression(int progress);
    DailyGoalsObjectiveFactory& factory() const { return *_factory; }
    DailyGoalsProgress& progressRecord() const { return *_progress; }
    bool disposed() const { return _disposed; }
    std::string ToString() const;

    // Set by the daily-goals service while it exists.
    static Localization::IStrings* strings;
    static IDailyGoalsService* dailyGoalsService;

    static const char* StateName(State state);

protected:
    virtual void Dispose(bool disposing) { (void)disposing; }
    // The description key's text formatted with the given arguments.
    std::string FormatDescription(bool plural, const std::string& first, const std::string& second = {}) const;

private:
    DailyGoalsObjectiveFactory* _factory;
    DailyGoalsProgress* _progress;
    bool _disposed = false;
};

} // namespace Vellgate::Economy
