#pragma once
// The slide-in announcing that every daily goal is done: both labels take
// their configured texts in the current language and its sound plays once
// per show. Queued by name (Name) through the slide-in registry.

#include "ui/core/LabelLocalization.h"
#include "ui/core/SlideIn.h"
#include "ui/menu/SlideInSound.h"

#include <string>

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

class DailyGoalCompletedSlideIn : public Core::SlideIn {
public:
    static constexpr const char* Name = "dailyGoalCompletedSlideIn";

    Core::LabelLocalization _title;
    Core::LabelLocalization _description;
    std::string _audioDefinition;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DailyGoalCompletedSlideIn>& t);

protected:
    void Showing() override;

private:
    SlideInSound _audioInstance;
};

} // namespace Vellgate::UI::Menu
