#pragma once
// The base of every page of the main screen's strip: loaded once, enabled
// while it can be seen, focused while it is current and the strip rests,
// told its progression (clamp(position - index, -1, 1)) as the strip
// moves, and told when the whole main screen hides. Subclasses override
// the hooks (all empty here); the strip and the main screen call the
// IContent operations.
//
// Disable takes the focus first (LostFocus before Disabled). The page's
// log ("Page", tagged with its class name) lives from Load to Unload.

#include "engine/scene/Behaviour.h"
#include "ui/menu/IContent.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::UI::Menu {

class StatusBarManager;

class Page : public Engine::Behaviour, public IContent {
public:
    Page() = default;
    Page(const Page& other) : Engine::Behaviour(other), IContent(other) {}
    ~Page() override;

    void Load();
    void Unload();
    bool isLoaded() const { return _isLoaded; }

    Engine::SceneObject* sceneObject() const override { return Engine::Behaviour::sceneObject(); }
    Engine::Transform* transform() const override { return Engine::Behaviour::transform(); }
    bool isEnabled() const override { return _enabled; }
    bool isFocused() const override { return _focused; }
    void Enable() override;
    void Disable() override;
    void GainFocus() override;
    void LoseFocus() override;
    void SetProgression(float) override {}
    void ContentHolderHidden() override {}

    static void Reflect(Engine::TypeBuilder<Page>& t);

protected:
    virtual void GainedFocus() {}
    virtual void LostFocus() {}
    virtual void Loaded() {}
    virtual void Unloaded() {}
    virtual void Disabled() {}
    virtual void Enabled() {}

    static Localization::IStrings& strings();
    static Core::IUISystem& system();
    static StatusBarManager& statusBarManager();
    const std::shared_ptr<Vellgate::Core::Logging::Log>& log() const { return _log; }

private:
    bool _isLoaded = false;
    bool _enabled = true;
    bool _focused = false;
    std::shared_ptr<Vellgate::Core::Logging::Log> _log;
};

} // namespace Vellgate::UI::Menu
