#pragma once
// The slide-in after a failed purchase: "PurchaseFailed" over
// "PurchaseTryAgain", in the current language.

#include "ui/core/SlideIn.h"

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

class PurchaseFailedSlidein : public Core::SlideIn {
public:
    Engine::Label* _titleLabel = nullptr;
    Engine::Label* _subTitleLabel = nullptr;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PurchaseFailedSlidein>& t);

protected:
    void Showing() override;
};

} // namespace Vellgate::UI::Menu
