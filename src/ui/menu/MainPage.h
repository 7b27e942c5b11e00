#pragma once
// The main page of the main screen: the page of the play button
// (_playButton, designer reference; a click or the key of its KeyShortcut
// presses it). The main screen answers the press.

#include "ui/menu/Page.h"

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

class MainPage : public Page {
public:
    MainPage() = default;
    // A copy (an instantiated template) takes the designer data only.
    MainPage(const MainPage& other) : Page(other), _playButton(other._playButton) {}

    Engine::Button* _playButton = nullptr;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MainPage>& t);
};

} // namespace Vellgate::UI::Menu
