#pragma once
// The legacy animation component: clips by name, each with its
// AnimationState, played one at a time on the object's transform tree.
// While enabled and an AnimationSystem runs, playing states advance by the
// scaled frame time times their speed in the frame's animation phase and
// the object is posed. A clip that plays once (Once, Clamp, Default) is
// posed on its last frame, then stops and rewinds when it reaches its end;
// ClampForever stays playing on the last frame; Loop and PingPong never end.
// With several states enabled (set by hand) each poses in turn, the last
// added winning; weights are kept for callers but not blended.
//
// playAutomatically plays the default clip when the component is enabled.
//
// Fails: AddClip of null throws ArgumentNullError("clip"); Play of a name
// without a clip returns false and plays nothing.

#include "engine/base/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimationClip;
class AnimationState;

class Animation : public Behaviour {
public:
    Animation();
    Animation(const Animation& other);
    ~Animation() override;

    // The default clip (the first added unless set).
    const AnimationClip* clip() const { return _clip.get(); }
    void setClip(std::shared_ptr<const AnimationClip> value) { _clip = std::move(value); }
    bool playAutomatically() const { return _playAutomatically; }
    void setPlayAutomatically(bool value) { _playAutomatically = value; }
    // Given to states of clips added afterwards.
    WrapMode wrapMode() const { return _wrapMode; }
    void setWrapMode(WrapMode value) { _wrapMode = value; }

    // Under the clip's own name, or under name (replacing a clip of that
    // name and its state).
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(_states.size()); }
    // Null when no clip has that name.
    AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) const { return GetState(name); }

    // Plays the default clip, or the clip of that name; other states stop.
    // A state already playing goes on from where it is.
    bool Play();
    bool Play(std::string_view name);
    // Stops and rewinds every state, or the one named.
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;
    // Poses the object from every enabled state at its current time, now.
    void Sample();

    // One advance by deltaTime (the AnimationSystem calls it).
    void Advance(float deltaTime);

    std::unique_ptr<Component> Clone() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const AnimationClip> _clip;
    std::vector<std::unique_ptr<AnimationState>> _states;
    bool _playAutomatically = true;
    bool _registered = false;
    WrapMode _wrapMode = WrapMode::Default;
};

} // namespace Engine
