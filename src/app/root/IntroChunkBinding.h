#pragma once
// The intro chunk's parts above the level: Bind binds the menu the
// chunk's sounds follow (IntroMenuContext over the UI system and the
// application state machine); Wire hands every intro chunk that menu and
// the main scene's intro presentation and intro sounds, through the
// chunk's process-wide providers. The providers hold nothing: the menu
// weakly, the scene's parts by handle, so a part that is gone answers null.

namespace Vellgate::Core::Injection {
class Resolver;
}

namespace Vellgate::App::Root {

class IntroChunkBinding {
public:
    IntroChunkBinding() = delete;
    static void Bind(Core::Injection::Resolver& resolver);
    static void Wire(Core::Injection::Resolver& resolver);
};

} // namespace Vellgate::App::Root
