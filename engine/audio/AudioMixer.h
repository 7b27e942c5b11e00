#pragma once
// A mixer: groups by path, exposed volume parameters and snapshots with
// timed transitions. Mixing itself is AudioEngine's; the mixer only says
// how loud each group is at this moment.
//
// A group's volume (dB) is the value of its exposed parameter while that is
// set (SetFloat), else the snapshot mix: TransitionToSnapshots blends the
// weighted snapshots into a target and moves every group from where it is
// now to the target linearly in dB over the given seconds, as Advance is
// called (AudioEngine advances every mixer it has seen with unscaled frame
// time, so a transition runs on while the game's time scale is 0). A
// transition of 0 seconds lands at once. Volumes at or below MinVolume
// are silence.
//
// Fails: SetFloat, ClearFloat and GetFloat answer false for a parameter no
// group exposes; TransitionToSnapshots throws ArgumentError("weights") when
// the two lists differ in length and ignores null snapshots and weights
// that are not positive (a list with nothing left changes nothing).

#include "engine/reflect/TypeBuilder.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioMixerGroup;
class AudioMixerSnapshot;

class AudioMixer {
public:
    static constexpr float MinVolume = -80.0f;

    // Stored fields.
    std::string name;
    std::vector<AudioMixerGroup*> groups;
    std::vector<AudioMixerSnapshot*> snapshots;

    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Groups whose path equals subPath or ends with "/" + subPath, in list
    // order; empty when none does.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
    AudioMixerSnapshot* FindSnapshot(std::string_view snapshotName) const;

    bool SetFloat(std::string_view parameter, float value);
    bool ClearFloat(std::string_view parameter);
    bool GetFloat(std::string_view parameter, float& value) const;

    void TransitionToSnapshots(std::span<AudioMixerSnapshot* const> snapshots, std::span<const float> weights,
                               float timeToReach);
    void Advance(float seconds);
    bool inTransition() const { return _transitionTime > 0.0f && _transitionElapsed < _transitionTime; }

    // Volume in dB of a group of this mixer (its own volume for others).
    float GroupVolume(const AudioMixerGroup& group) const;
    // Linear gain of a group and every group above it.
    float GroupGain(const AudioMixerGroup* group) const;

    static float DecibelToLinear(float dB);
    static float LinearToDecibel(float gain);

    static void Reflect(TypeBuilder<AudioMixer>& t);

private:
    struct GroupState {
        float from = 0.0f;
        float to = 0.0f;
        float current = 0.0f;
    };
    void Prepare() const;
    std::size_t IndexOf(const AudioMixerGroup& group) const;
    const AudioMixerGroup* FindExposed(std::string_view parameter) const;

    mutable std::vector<GroupState> _state;
    mutable bool _prepared = false;
    std::map<std::string, float, std::less<>> _parameters;
    float _transitionTime = 0.0f;
    float _transitionElapsed = 0.0f;
    class AudioEngine* _engine = nullptr;
    friend class AudioEngine;
};

} // namespace Engine
