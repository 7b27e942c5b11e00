/*
 * Holds the intro's sounds in two groups with different lifetimes. The toss and idle variation
 * instances are made in Start, and the menu calls that play, stop, fade or set volume act on them,
 * doing nothing while they are absent. Cinematic entries make their instance when first played and
 * are not touched by the menu calls. OnDestroy releases both groups.
 */
#include "app/audio/IntroChunkAudio.h"

#include "app/audio/AudioDefinition.h"
#include "app/audio/AudioInstance.h"
#include "app/audio/IAudioSystem.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::App::Audio {

void IntroChunkAudio::AudioEntry::Play(Engine::Transform* pivot) {
    if (!_audioDefinition) return;
    if (!instance) instance = std::make_shared<AudioInstance>(_audioDefinition);
    // A null pivot leaves the follow target from an earlier play in place.
    if (pivot) instance->SetFollowTarget(pivot);
    instance->PlayWithDelay(delay);
}

void IntroChunkAudio::AudioEntry::Reflect(Engine::TypeBuilder<AudioEntry>& t) {
    t.Name("IntroChunkAudio.AudioEntry")
        .Field("_audioDefinition", &AudioEntry::_audioDefinition)
        .Field("delay", &AudioEntry::delay);
}

// The copy starts with _made false and no audio system, so it builds its own instances in its own
// Start, and CanPlayToss stays false until setAudioSystem is called on it.
IntroChunkAudio::IntroChunkAudio(const IntroChunkAudio& other)
    : Engine::Behaviour(other), Level::IIntroAudio(other), _idleTossAudio(other._idleTossAudio),
      _idleVariationAudio(other._idleVariationAudio) {
    // Entries are rebuilt field by field because instance is a shared_ptr: copying an entry whole
    // would make both components drive, and release, the same sound.
    for (const AudioEntry& entry : other._audioEntries)
        _audioEntries.push_back({entry._audioDefinition, entry.delay, {}});
}

IntroChunkAudio::IntroChunkAudio() = default;
IntroChunkAudio::~IntroChunkAudio() = default;

void IntroChunkAudio::Reflect(Engine::TypeBuilder<IntroChunkAudio>& t) {
    t.Name("IntroChunkAudio")
        .Base<Engine::Behaviour>()
        .Field("_idleTossAudio", &IntroChunkAudio::_idleTossAudio)
        .Field("_idleVariationAudio", &IntroChunkAudio::_idleVariationAudio)
        .Field("_audioEntries", &IntroChunkAudio::_audioEntries);
}

void IntroChunkAudio::Start() { MakeInstances(); }

void IntroChunkAudio::MakeInstances() {
    // Guards against building twice, which would append a second set of variations. Release does
    // not clear the flag, so the instances are not rebuilt after it.
    if (_made) return;
    _made = true;
    if (_idleTossAudio) _idleTossAudioInstance = std::make_unique<AudioInstance>(_idleTossAudio);
    // An unset definition still adds a null slot, keeping indexes equal to those of
    // _idleVariationAudio: with the second of three unset, the third sound stays at index 2. Loops
    // over the instances therefore test for null.
    for (const AudioDefinition* definition : _idleVariationAudio)
        _idleVariationAudioInstances.push_back(definition ? std::make_unique<AudioInstance>(definition) : nullptr);
}

void IntroChunkAudio::OnDestroy() { Release(); }

void IntroChunkAudio::Release() {
    for (AudioEntry& entry : _audioEntries)
        if (entry.instance) {
            entry.instance->Release();
            entry.instance.reset();
        }
    for (std::unique_ptr<IAudioInstance>& instance : _idleVariationAudioInstances)
        if (instance) instance->Release();
    _idleVariationAudioInstances.clear();
    if (_idleTossAudioInstance) _idleTossAudioInstance->Release();
    _idleTossAudioInstance.reset();
}

IAudioInstance* IntroChunkAudio::idleVariationInstance(int index) const {
    // With three slots, -1 and 3 both give null; 0 to 2 give the slot, which may itself be null.
    // Before Start the list is empty, so no index is valid.
    if (index < 0 || static_cast<std::size_t>(index) >= _idleVariationAudioInstances.size()) return nullptr;
    return _idleVariationAudioInstances[static_cast<std::size_t>(index)].get();
}

void IntroChunkAudio::StopMenuSounds() {
    StopToss();
    for (std::unique_ptr<IAudioInstance>& instance : _idleVariationAudioInstances)
        if (instance) instance->Stop();
}

bool IntroChunkAudio::isTossPlaying() const { return _idleTossAudioInstance && _idleTossAudioInstance->isPlaying(); }

bool IntroChunkAudio::CanPlayToss() const {
    if (!_idleTossAudioInstance) return false;
    // The lock keeps the audio system alive for the length of the query; an expired or never set
    // system counts as not allowed.
    std::shared_ptr<IAudioSystem> system = _audioSystem.lock();
    return system && system->CanPlay(*_idleTossAudioInstance);
}

void IntroChunkAudio::PlayToss() {
    if (_idleTossAudioInstance) _idleTossAudioInstance->Play();
}

void IntroChunkAudio::StopToss() {
    if (_idleTossAudioInstance) _idleTossAudioInstance->Stop();
}

void IntroChunkAudio::FadeOutToss(float seconds) {
    if (_idleTossAudioInstance) _idleTossAudioInstance->Stop(seconds);
}

bool IntroChunkAudio::isIdleVariationPlaying(int index) const {
    IAudioInstance* instance = idleVariationInstance(index);
    return instance && instance->isPlaying();
}

void IntroChunkAudio::PlayIdleVariation(int index) {
    if (IAudioInstance* instance = idleVariationInstance(index)) instance->Play();
}

// Reaches just the instances that exist now: a volume set before Start is not remembered for them.
void IntroChunkAudio::SetMenuVolume(float volume) {
    if (_idleTossAudioInstance) _idleTossAudioInstance->SetVolume(volume);
    for (std::unique_ptr<IAudioInstance>& instance : _idleVariationAudioInstances)
        if (instance) instance->SetVolume(volume);
}

void IntroChunkAudio::PlayCinematic(Engine::Transform* pivot) {
    for (AudioEntry& entry : _audioEntries)
        entry.Play(pivot);
}

} // namespace Vellgate::App::Audio
