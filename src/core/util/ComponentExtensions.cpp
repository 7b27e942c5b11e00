/*
 * Walks parent links from a component's transform up to the root, then joins the collected names
 * in reverse with slashes.
 */
#include "core/util/ComponentExtensions.h"

#include <vector>

namespace Vellgate::Core::Util {

std::string ComponentExtensions::GetFullHierarchyPath(const Engine::Component* c) {
    if (!c) throw Engine::ArgumentNullError("c");
    std::vector<const std::string*> names;
    for (const Engine::Transform* t = c->transform(); t; t = t->parent())
        names.push_back(&t->sceneObject()->name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        // No separator precedes the first non-empty name.
        if (!path.empty()) path += '/';
        path += **it;
    }
    return path;
}

} // namespace Vellgate::Core::Util
