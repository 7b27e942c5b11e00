#pragma once
// The normal-run HUD's token counter (a side counter), for the selected
// character's tokens: it stays hidden until a pickup, slides in, counts up
// and slides out. Init (at each showing of the HUD) moves it out at once,
// takes the run's token count without animation and shows the token
// kind's icon, since the kind follows the selected character; the first
// pickup counts up from that count.

#include "ui/run/SideCounter.h"

#include <string>

namespace Engine {
class Image;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Run {

class TokenCounter : public SideCounter {
public:
    TokenCounter() = default;
    TokenCounter(const TokenCounter& other) = default;

    Engine::RectTransform* _rootTransform = nullptr;
    Engine::Image* _tokenImage = nullptr;
    SideWidgetMoverSettings* _moverSettings = nullptr;

    void Init(int currentTokenCount, const std::string& icon);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<TokenCounter>& t);

protected:
    Engine::RectTransform* movedRect() override { return _rootTransform; }
    const SideWidgetMoverSettings* moverSettings() const override { return _moverSettings; }
};

} // namespace Vellgate::UI::Run
