/*
 * Gives popups their shared behaviour as views: the default popup transition, the back button that
 * closes the top popup, and an open sound made on the first show that needs it and reused after
 * that.
 */
#include "ui/core/PopupBase.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/TransitionResources.h"
#include "ui/core/UIAudioData.h"

namespace Vellgate::UI::Core {

// Defined here, where IUISound is complete, as the unique_ptr member needs for deletion.
PopupBase::PopupBase() = default;

PopupBase::PopupBase(const PopupBase& other)
    : View(other), _isPopupFullscreen(other._isPopupFullscreen), _applyBackgroundTint(other._applyBackgroundTint),
      _statusBarMode(other._statusBarMode), _playOpenAudio(other._playOpenAudio) {}

PopupBase::~PopupBase() = default;

BaseTransition* PopupBase::defaultTransition() const { return transitionResources().defaultPopupTransition(); }

void PopupBase::BackButtonPressed() { system().CloseCurrentPopup(); }

void PopupBase::Showing() {
    View::Showing();
    if (!_playOpenAudio) return;
    // If no sound could be made, the pointer stays null and the next show tries again.
    if (!_popupShowedAudioInstance)
        _popupShowedAudioInstance = system().CreateSound(system().audioData().openedPopupAudio());
    if (_popupShowedAudioInstance) _popupShowedAudioInstance->Play();
}

void PopupBase::Reflect(Engine::TypeBuilder<PopupBase>& t) {
    t.Name("PopupBase")
        .Base<View>()
        .Field("_isPopupFullscreen", &PopupBase::_isPopupFullscreen)
        .Field("_applyBackgroundTint", &PopupBase::_applyBackgroundTint)
        .Field("_statusBarMode", &PopupBase::_statusBarMode)
        .Field("_playOpenAudio", &PopupBase::_playOpenAudio);
}

} // namespace Vellgate::UI::Core
