#pragma once
// Base of every popup: how the UI system presents it (full screen or over
// a tinted screenshot of what is behind, the status bar mode while it is on
// top), its open sound (one instance, made on the first show and played on
// each), and the back button, which closes the popup on top.

#include "ui/core/View.h"
#include "ui/menu/StatusBarMode.h"

#include <memory>

namespace Vellgate::UI::Core {

class IUISound;

class PopupBase : public View {
public:
    PopupBase();
    // The copy makes its own sound instance.
    PopupBase(const PopupBase& other);
    ~PopupBase() override;

    bool _isPopupFullscreen = false;
    bool _applyBackgroundTint = true;
    Menu::StatusBarMode _statusBarMode = Menu::StatusBarMode::Default;
    bool _playOpenAudio = true;

    bool IsPopupFullscreen() const { return _isPopupFullscreen; }
    bool applyBackgroundTint() const { return _applyBackgroundTint; }
    Menu::StatusBarMode statusBarMode() const { return _statusBarMode; }
    IUISound* popupShowedAudioInstance() const { return _popupShowedAudioInstance.get(); }

    static void Reflect(Engine::TypeBuilder<PopupBase>& t);

protected:
    BaseTransition* defaultTransition() const override;
    void BackButtonPressed() override;
    void Showing() override;

private:
    std::unique_ptr<IUISound> _popupShowedAudioInstance;
};

} // namespace Vellgate::UI::Core
