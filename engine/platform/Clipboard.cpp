/*
 * Journals each new text before storing it as the current one.
 */
#include "engine/platform/Clipboard.h"

#include "engine/platform/PlatformJournal.h"

namespace Engine {

void Clipboard::setText(std::string value) {
    // Copied, because the text is moved from afterwards.
    _journal->Record("Clipboard.setText", {value});
    _text = std::move(value);
}

} // namespace Engine
