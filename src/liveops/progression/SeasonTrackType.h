#pragma once
// The two tracks of a season pass; stored by name. The season pass feature
// fixes the full list of kinds; these two are the ones the save needs now.

#include <cstdint>

namespace Vellgate::LiveOps::Progression {

enum class SeasonTrackType : std::int32_t {
    Free = 0,
    Premium = 1,
};

template <class Builder>
void ReflectSeasonTrackType(Builder& t) {
    t.Name("SeasonTrackType").Value("Free", SeasonTrackType::Free).Value("Premium", SeasonTrackType::Premium);
}

} // namespace Vellgate::LiveOps::Progression
