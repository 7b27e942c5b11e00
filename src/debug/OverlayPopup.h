#pragma once
// A popup that covers the game with one line of text while the game waits
// for something outside it (the store, while a purchase is under way): the
// popup registry's overlayPopup. The back button does nothing.
//
// Close takes this popup itself off the stack: at once when it is on top;
// when another popup was opened above it, as soon as that one has closed
// and this one is on top again; nothing when it is not shown. It never
// closes another popup.

#include "ui/core/Popup.h"

#include <string>
#include <string_view>

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Debug {

class OverlayPopup : public UI::Core::Popup {
public:
    OverlayPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    OverlayPopup(const OverlayPopup& other) : UI::Core::Popup(other), _overlayLabel(other._overlayLabel) {}

    // Designer data.
    Engine::Label* _overlayLabel = nullptr;

    void SetOverlayText(std::string_view text);
    const std::string& overlayText() const { return _overlayText; }
    void Close();
    bool closeRequested() const { return _closeRequested; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<OverlayPopup>& t);

protected:
    void BackButtonPressed() override {}
    void Showing() override;
    void GainedFocus() override;
    void Hiding() override;

private:
    bool IsOnTop();

    std::string _overlayText;
    bool _closeRequested = false;
};

} // namespace Vellgate::Debug
