#pragma once

#include <cstdint>
#include <string_view>

namespace Vellgate::Online::Http {

// Reading is declared only; nothing enters it.
enum class RequestState : std::int32_t {
    None = 0,
    Waiting = 1,
    Reading = 2,
    Done = 3,
    Canceled = 4,
    TimedOut = 5,
    Error = 6
};

class RequestStateExtensions {
public:
    RequestStateExtensions() = delete;
    static bool IsFinalState(RequestState state) {
        return state == RequestState::Done || state == RequestState::Canceled || state == RequestState::TimedOut ||
               state == RequestState::Error;
    }
    static std::string_view Name(RequestState state) {
        switch (state) {
        case RequestState::None:
            return "None";
        case RequestState::Waiting:
            return "Waiting";
        case RequestState::Reading:
            return "Reading";
        case RequestState::Done:
            return "Done";
        case RequestState::Canceled:
            return "Canceled";
        case RequestState::TimedOut:
            return "TimedOut";
        case RequestState::Error:
            return "Error";
        }
        return "Unknown";
    }
};

} // namespace Vellgate::Online::Http
