#pragma once
// The templates of the hint speech bubbles (a data asset, the UI
// resources' hintSpeechBubbles). Least form: no bubble templates yet; the
// main-menu issue gives it its bubbles.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Menu {

class HintSpeechBubbleResources {
public:
    static void Reflect(Engine::TypeBuilder<HintSpeechBubbleResources>& t);
};

} // namespace Vellgate::UI::Menu
