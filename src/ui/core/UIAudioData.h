#pragma once
// The UI's own sounds, by audio definition name, and the mixer snapshot
// that lowers the game's volume while a view asks for it.

#include <string>

namespace Engine {
class AudioMixerSnapshot;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class UIAudioData {
public:
    std::string _openedPopupAudio;
    Engine::AudioMixerSnapshot* _lowerVolumeSnapshot = nullptr;

    const std::string& openedPopupAudio() const { return _openedPopupAudio; }
    Engine::AudioMixerSnapshot* lowerVolumeSnapshot() const { return _lowerVolumeSnapshot; }

    static void Reflect(Engine::TypeBuilder<UIAudioData>& t);
};

} // namespace Vellgate::UI::Core
