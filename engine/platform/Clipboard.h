#pragma once
// The system clipboard as the game sees it: one text. The headless build
// keeps it in memory; every write is recorded as "Clipboard.setText"
// (text). Main thread only.

#include <string>

namespace Engine {

class PlatformJournal;

class Clipboard {
public:
    explicit Clipboard(PlatformJournal& journal) : _journal(&journal) {}

    const std::string& text() const { return _text; }
    void setText(std::string value);

private:
    PlatformJournal* _journal;
    std::string _text;
};

} // namespace Engine
