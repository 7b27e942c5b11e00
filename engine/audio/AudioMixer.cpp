/*
 * Works out the current volume of each group in dB and turns it into linear gain. _state runs
 * parallel to groups by index, and Prepare builds it lazily before it is read or changed by index.
 * TransitionToSnapshots sets the from and to of each group, Advance moves current between them,
 * and GroupVolume answers current unless a parameter set through SetFloat overrides it.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/base/Errors.h"

#include <cmath>

namespace Engine {

AudioMixer::AudioMixer() = default;

AudioMixer::~AudioMixer() {
    if (_engine) _engine->ForgetMixer(*this);
}

// State is built on first use and again when the number of groups changes; a rebuild starts each
// group from its own volume.
void AudioMixer::Prepare() const {
    if (_prepared && _state.size() == groups.size()) return;
    _prepared = true;
    _state.resize(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // A null entry still occupies its slot, which keeps the indexes of both lists aligned.
        if (!groups[i]) continue;
        // Claims a group that names no mixer, so that AudioEngine::GainOf goes through this mixer.
        // A group that already names one keeps it.
        if (!groups[i]->audioMixer) groups[i]->audioMixer = const_cast<AudioMixer*>(this);
        _state[i].from = _state[i].to = _state[i].current = groups[i]->volume;
    }
}

// Answers groups.size() when the group is not listed, which GroupVolume treats as out of range.
std::size_t AudioMixer::IndexOf(const AudioMixerGroup& group) const {
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i] == &group) return i;
    return groups.size();
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    Prepare();
    std::vector<AudioMixerGroup*> found;
    for (AudioMixerGroup* g : groups) {
        if (!g) continue;
        const std::string path = g->path();
        // The character before the suffix must be a slash: "Music" matches "Master/Music" but not
        // "Master/OldMusic". The size test comes first so the index cannot wrap below zero.
        const bool suffix =
            path.size() > subPath.size() && path.ends_with(subPath) && path[path.size() - subPath.size() - 1] == '/';
        if (path == subPath || suffix) found.push_back(g);
    }
    return found;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view snapshotName) const {
    for (AudioMixerSnapshot* s : snapshots)
        if (s && s->name == snapshotName) return s;
    return nullptr;
}

const AudioMixerGroup* AudioMixer::FindExposed(std::string_view parameter) const {
    // Groups without an exposed parameter have an empty name, so an empty lookup would match one
    // of them.
    if (parameter.empty()) return nullptr;
    for (const AudioMixerGroup* g : groups)
        if (g && g->volumeParameter == parameter) return g;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    if (!FindExposed(parameter)) return false;
    auto it = _parameters.find(parameter);
    if (it == _parameters.end()) _parameters.emplace(std::string(parameter), value);
    else it->second = value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    if (!FindExposed(parameter)) return false;
    auto it = _parameters.find(parameter);
    // With the override gone, GroupVolume falls back to the snapshot volume, which has gone on
    // moving underneath.
    if (it != _parameters.end()) _parameters.erase(it);
    return true;
}

// Reads the set value, or the current snapshot volume while none is set. On false, value is left
// untouched.
bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    const AudioMixerGroup* g = FindExposed(parameter);
    if (!g) return false;
    value = GroupVolume(*g);
    return true;
}

void AudioMixer::TransitionToSnapshots(std::span<AudioMixerSnapshot* const> list, std::span<const float> weights,
                                       float timeToReach) {
    if (list.size() != weights.size()) throw ArgumentError("Snapshots and weights differ in length.", "weights");
    Prepare();
    double total = 0.0;
    for (std::size_t k = 0; k < list.size(); ++k)
        if (list[k] && weights[k] > 0.0f) total += weights[k];
    // Returns before any state changes, so a transition already running goes on.
    if (total <= 0.0) return;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!groups[i]) continue;
        const std::string path = groups[i]->path();
        double target = 0.0;
        for (std::size_t k = 0; k < list.size(); ++k) {
            if (!list[k] || !(weights[k] > 0.0f)) continue;
            auto it = list[k]->volumes.find(path);
            // A snapshot that omits the group contributes the group's own volume. For a group at 0
            // dB, a snapshot with -20 dB at weight 1 and one without it at weight 3 give (-20 + 0)
            // / 4 = -5 dB, so weights need not add up to 1.
            const float v = it != list[k]->volumes.end() ? it->second : groups[i]->volume;
            target += static_cast<double>(v) * weights[k];
        }
        // Starting from current rather than the old target avoids a jump when a transition is
        // interrupted.
        _state[i].from = _state[i].current;
        _state[i].to = static_cast<float>(target / total);
    }
    _transitionElapsed = 0.0f;
    // Zero, negative and non-finite times become 0, which lands at once and leaves nothing for
    // Advance to do.
    _transitionTime = std::isfinite(timeToReach) && timeToReach > 0.0f ? timeToReach : 0.0f;
    if (_transitionTime == 0.0f) {
        for (auto& s : _state)
            s.current = s.to;
    } else if (!_engine && AudioEngine::active()) {
        // TrackMixer sets _engine, so later transitions do not register the mixer again and
        // advance it twice per frame. Without an active engine the caller has to call Advance.
        AudioEngine::active()->TrackMixer(*this);
    }
}

void AudioMixer::Advance(float seconds) {
    if (!inTransition() || !(seconds > 0.0f)) return;
    _transitionElapsed += seconds;
    // Capped at 1 so a long frame cannot overshoot. Going from 0 to -20 dB in 2 seconds, 0.5
    // seconds give t = 0.25 and -5 dB.
    const float t = _transitionElapsed >= _transitionTime ? 1.0f : _transitionElapsed / _transitionTime;
    for (auto& s : _state)
        s.current = s.from + (s.to - s.from) * t;
}

float AudioMixer::GroupVolume(const AudioMixerGroup& group) const {
    if (!group.volumeParameter.empty()) {
        auto it = _parameters.find(group.volumeParameter);
        if (it != _parameters.end()) return it->second;
    }
    Prepare();
    const std::size_t i = IndexOf(group);
    return i < _state.size() ? _state[i].current : group.volume;
}

float AudioMixer::GroupGain(const AudioMixerGroup* group) const {
    float gain = 1.0f;
    int depth = 0;
    for (const AudioMixerGroup* g = group; g && depth < 64; g = g->parent, ++depth) {
        // Each group in the chain is asked through its own mixer, so a parent that belongs to
        // another mixer follows that mixer's state.
        const AudioMixer* owner = g->audioMixer ? g->audioMixer : this;
        gain *= DecibelToLinear(owner->GroupVolume(*g));
    }
    return gain;
}

float AudioMixer::DecibelToLinear(float dB) {
    // NaN fails the comparison too and becomes silence. Above the floor, 0 dB gives 1 and -20 dB
    // gives 0.1.
    if (!(dB > MinVolume)) return 0.0f;
    return std::pow(10.0f, dB / 20.0f);
}

float AudioMixer::LinearToDecibel(float gain) {
    // Zero, negative and NaN gains have no usable logarithm and answer the floor; 0.5 gives about
    // -6 dB.
    if (!(gain > 0.0f)) return MinVolume;
    const float dB = 20.0f * std::log10(gain);
    return dB < MinVolume ? MinVolume : dB;
}

void AudioMixer::Reflect(TypeBuilder<AudioMixer>& t) {
    t.Name("AudioMixer")
        .Field("name", &AudioMixer::name)
        .Field("groups", &AudioMixer::groups)
        .Field("snapshots", &AudioMixer::snapshots);
}

} // namespace Engine
