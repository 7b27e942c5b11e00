#pragma once
// A developer notice (the debug menu's tools): the payload's two texts and
// its sound, once per show.

#include "ui/core/SlideIn.h"
#include "ui/menu/SlideInSound.h"

#include <string>

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

struct DebugSlideInPayload {
    std::string titleText;
    std::string descriptionText;
};

class DebugSlideIn : public Core::SlideInOf<DebugSlideInPayload> {
public:
    using Payload = DebugSlideInPayload;

    Engine::Label* _title = nullptr;
    Engine::Label* _description = nullptr;
    std::string _audioDefinition;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DebugSlideIn>& t);

protected:
    void Showing() override;

private:
    SlideInSound _audioInstance;
};

} // namespace Vellgate::UI::Menu
