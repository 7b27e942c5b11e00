/*
 * A successful write replaces the text and raises the count; a refused one changes neither.
 */
#include "engine/prefs/MemoryPrefsStorage.h"

#include "engine/base/Errors.h"

namespace Engine {

void MemoryPrefsStorage::Write(const std::string& text) {
    if (_failWrites) {
        throw IOError("Cannot write preferences to memory: writes are set to fail");
    }
    _text = text;
    ++_writeCount;
}

} // namespace Engine
