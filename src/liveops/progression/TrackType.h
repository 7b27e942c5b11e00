#pragma once
// The track of a season-pass entry. Stored by name; the names also go into
// reward ids ("..._Premium_2") and analytics.

#include <cstdint>
#include <string_view>

namespace Vellgate::LiveOps::Progression {

enum class TrackType : std::int32_t {
    None = 0,
    Free = 1,
    Premium = 2,
};

constexpr std::string_view TrackTypeName(TrackType type) {
    switch (type) {
    case TrackType::Free:
        return "Free";
    case TrackType::Premium:
        return "Premium";
    default:
        return "None";
    }
}

template <class Builder>
void ReflectTrackType(Builder& t) {
    t.Name("TrackType")
        .Value("None", TrackType::None)
        .Value("Free", TrackType::Free)
        .Value("Premium", TrackType::Premium);
}

} // namespace Vellgate::LiveOps::Progression
