#pragma once
// The texts a frame draws: every enabled label with text on an enabled
// root canvas that draws over the screen, skipping inactive objects and
// what a switched-off nested canvas hides (as the canvas draws them), each
// with its path of object names, in drawing order.

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"

#include <string>
#include <utility>
#include <vector>

namespace Vellgate::Tests {

struct DrawnLabel {
    std::string path;
    std::string text;
    bool operator==(const DrawnLabel&) const = default;
};

inline void CollectDrawnLabels(const Engine::Canvas& root, Engine::Transform* t, const std::string& path,
                               std::vector<DrawnLabel>& out) {
    Engine::SceneObject* o = t->sceneObject();
    if (!o->activeInHierarchy()) return;
    if (t != root.transform())
        if (auto* nested = o->GetComponent<Engine::Canvas>(); nested && !nested->enabled()) return;
    const std::string here = path.empty() ? o->name() : path + "/" + o->name();
    if (auto* label = o->GetComponent<Engine::Label>(); label && label->enabled() && !label->text().empty())
        out.push_back({here, label->text()});
    for (int i = 0; i < t->childCount(); ++i)
        CollectDrawnLabels(root, t->GetChild(i), here, out);
}

inline std::vector<DrawnLabel> DrawnLabels() {
    std::vector<Engine::Canvas*> canvases;
    Engine::SceneObject::FindObjectsOfType(canvases, false);
    std::vector<DrawnLabel> out;
    for (Engine::Canvas* canvas : canvases)
        if (canvas->enabled() && canvas->isRootCanvas() && canvas->drawsAsOverlay())
            CollectDrawnLabels(*canvas, canvas->transform(), "", out);
    return out;
}

inline std::vector<std::string> DrawnTexts() {
    std::vector<std::string> texts;
    for (const DrawnLabel& label : DrawnLabels())
        texts.push_back(label.text);
    return texts;
}

} // namespace Vellgate::Tests
