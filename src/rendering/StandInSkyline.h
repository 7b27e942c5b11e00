#pragma once
// The skyline the game shows until the release data carries a skyline
// template: made in code the way a template would lay it out, on the
// "ParallaxBackground" layer (16): a skyline camera drawing into the
// background texture, a ring of buildings, the "CloudsBack" and
// "CloudsFront" rings, the "Sun", the background plate (drawn first) and a
// sky plate. The object is kept across scene loads.

namespace Vellgate::Rendering {

class SkylineSetup;

class StandInSkyline {
public:
    static constexpr int Layer = 16;

    // Null without a running scene manager.
    static SkylineSetup* Build();
};

} // namespace Vellgate::Rendering
