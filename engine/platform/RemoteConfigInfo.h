#pragma once
// What the remote-configuration service says about its last fetch.

#include "engine/base/DateTime.h"

namespace Engine {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct RemoteConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    // Meaningful only when lastFetchStatus is Failure.
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    // When the last successful fetch happened (UTC); DateTime() before any.
    DateTime fetchTime;
};

} // namespace Engine
