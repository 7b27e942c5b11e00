/*
 * Defines road art patterns as bit flags that operator| combines and SharesBit compares, which is
 * how RoadArtData::GetTemplate matches an entry to a request. ReflectRoadArtType gives each flag
 * its stored name.
 */
#pragma once
// The road art patterns, one bit each; an entry may serve several. Stored
// by name.

#include <cstdint>

namespace Vellgate::Level::Art {

// Each value must stay a distinct power of two, or unrelated patterns would match. A new pattern
// also needs its line in ReflectRoadArtType.
enum class RoadArtType : std::int32_t {
    None = 0,
    HHH = 1,
    HHO = 2,
    HHU = 4,
    OHH = 8,
    OHO = 16,
    OOO = 32,
    UHH = 64,
    UHU = 128,
    UUU = 256,
    HHX = 512,
    HOH = 1024,
    HUH = 2048,
    XHH = 4096,
    HHHStationStart = 8192,
    HHHStationEnd = 16384,
    HHH20 = 32768,
};

constexpr RoadArtType operator|(RoadArtType a, RoadArtType b) {
    return static_cast<RoadArtType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
// HHH | HHU is 5: against HHU (4) the result is 4, so true; against HHO (2) it is 0, so false.
// None matches nothing, not even None.
constexpr bool SharesBit(RoadArtType a, RoadArtType b) {
    return (static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)) != 0;
}

template <class Builder>
void ReflectRoadArtType(Builder& t) {
    t.Name("RoadArtType")
        .Flags()
        .Value("None", RoadArtType::None)
        .Value("HHH", RoadArtType::HHH)
        .Value("HHO", RoadArtType::HHO)
        .Value("HHU", RoadArtType::HHU)
        .Value("OHH", RoadArtType::OHH)
        .Value("OHO", RoadArtType::OHO)
        .Value("OOO", RoadArtType::OOO)
        .Value("UHH", RoadArtType::UHH)
        .Value("UHU", RoadArtType::UHU)
        .Value("UUU", RoadArtType::UUU)
        .Value("HHX", RoadArtType::HHX)
        .Value("HOH", RoadArtType::HOH)
        .Value("HUH", RoadArtType::HUH)
        .Value("XHH", RoadArtType::XHH)
        .Value("HHHStationStart", RoadArtType::HHHStationStart)
        .Value("HHHStationEnd", RoadArtType::HHHStationEnd)
        .Value("HHH20", RoadArtType::HHH20);
}

} // namespace Vellgate::Level::Art
