#pragma once
// The UI's own sounds, by audio definition name.

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class UIAudioData {
public:
    std::string _openedPopupAudio;

    const std::string& openedPopupAudio() const { return _openedPopupAudio; }

    static void Reflect(Engine::TypeBuilder<UIAudioData>& t);
};

} // namespace Vellgate::UI::Core
