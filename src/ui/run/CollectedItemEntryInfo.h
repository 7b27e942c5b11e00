#pragma once
// One row of the game-over screen's collected items: its amount, its icon
// and the row's own object (what slides in).

namespace Engine {
class CloneMap;
class Image;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Run {

struct CollectedItemEntryInfo {
    Engine::Label* amountLabel = nullptr;
    Engine::Image* itemIcon = nullptr;
    Engine::SceneObject* container = nullptr;

    void OnCloned(const Engine::CloneMap& map);
    static void Reflect(Engine::TypeBuilder<CollectedItemEntryInfo>& t);
};

} // namespace Vellgate::UI::Run
