#pragma once
// A slide-in showing two ready texts as its title and subtitle, unchanged
// (a restored purchase: the item's name and "PurchaseRestoredTitle").

#include "ui/core/SlideIn.h"
#include "ui/menu/SlideInRegistry.h"

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

class MessageSlideIn : public Core::SlideInOf<MessageSlideInPayload> {
public:
    using Payload = MessageSlideInPayload;

    Engine::Label* _titleLabel = nullptr;
    Engine::Label* _subTitleLabel = nullptr;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MessageSlideIn>& t);

protected:
    void Showing() override;
};

} // namespace Vellgate::UI::Menu
