#pragma once
// The intro's look as the intro chunk directs it: the curved world's bend
// of the menu scene and of the run, and the cinematic's effects (the
// hack-bomb explosion, the security camera's smoke and sparks, the truck's
// tyre smoke, the drone squadron's effects and motion), acting on the props
// of the chunk that asks (null: no props, only the bends act). The world
// rendering implements it; the level sits below the rendering.

namespace Vellgate::Level {

class IntroProps;

class IIntroPresentation {
public:
    virtual ~IIntroPresentation() = default;
    // The menu scene's bend, at once.
    virtual void ApplyIntroBend() = 0;
    // The run's bend, blended over seconds (0 or less: at once).
    virtual void ApplyDefaultBend(float seconds) = 0;
    // The menu's state: every cinematic effect stopped, the drones hovering
    // (their hover motion on, the jitter off).
    virtual void ResetEffects(const IntroProps* props) = 0;
    // The breakout: the explosion and the smoke and sparks play, the drones
    // jitter instead of hovering and their effects play.
    virtual void PlayBreakoutEffects(const IntroProps* props) = 0;
    virtual void PlayTireSmoke(const IntroProps* props) = 0;
};

} // namespace Vellgate::Level
