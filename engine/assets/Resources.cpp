/*
 * Keeps one shared database pointer for the whole process, which Install replaces and the other
 * calls read.
 */
#include "engine/assets/Resources.h"

#include "engine/base/Errors.h"

namespace Engine {

namespace {

// A function-local static is made on first use, so Install works even during another file's static
// initialisation.
std::shared_ptr<AssetDatabase>& Installed() {
    static std::shared_ptr<AssetDatabase> installed;
    return installed;
}

} // namespace

void Resources::Install(std::shared_ptr<AssetDatabase> database) {
    if (!database) {
        throw ArgumentNullError("database");
    }
    Installed() = std::move(database);
}

AssetDatabase& Resources::current() {
    if (!Installed()) {
        throw InvalidOperationError("No asset database is installed.");
    }
    return *Installed();
}

bool Resources::installed() { return Installed() != nullptr; }

void Resources::ResetForTests() { Installed().reset(); }

} // namespace Engine
