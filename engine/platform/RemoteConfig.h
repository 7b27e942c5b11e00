#pragma once
// The app platform SDK's remote-configuration stand-in: a flat list of
// key/value texts that a fetch brings from the "server" (SetServerValues,
// the script's side) and an activation makes current (allValues).
//
// FetchAsync and ActivateAsync are recorded as "RemoteConfig.FetchAsync"
// (cache expiration in seconds) and "RemoteConfig.ActivateAsync" and
// complete on the SDK's executor, so the caller only ever polls. A fetch
// answers from the script entry "RemoteConfig.FetchAsync": "Success" (the
// default), "Failure" or "Throttled" (the fetch completes, info() reports
// the failure), "Pending" (info() stays pending), a scripted failure (the
// task faults with IOError of that text, info() unchanged) or a
// cancellation. Any other scripted value faults the task with
// InvalidDataError. Safe from any thread; the executor, journal, script
// and clock must outlive the jobs posted to the executor.

#include "engine/base/TimeSpan.h"
#include "engine/platform/PlatformTask.h"
#include "engine/platform/RemoteConfigInfo.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class IClock;
class IExecutor;
class PlatformJournal;
class PlatformScript;

class RemoteConfig {
public:
    RemoteConfig(PlatformJournal& journal, PlatformScript& script, IExecutor& executor, const IClock& clock);

    PlatformAction FetchAsync(TimeSpan cacheExpiration);
    // True when activation changed the current values.
    PlatformTask<bool> ActivateAsync();

    RemoteConfigInfo info() const;
    // The activated values, ordered by key.
    std::vector<std::pair<std::string, std::string>> allValues() const;

    // What the next successful fetch brings.
    void SetServerValues(std::map<std::string, std::string> values);

private:
    struct State {
        mutable std::mutex mutex;
        std::map<std::string, std::string> server, fetched, active;
        RemoteConfigInfo info;
    };

    PlatformJournal* _journal;
    PlatformScript* _script;
    IExecutor* _executor;
    const IClock* _clock;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Engine
