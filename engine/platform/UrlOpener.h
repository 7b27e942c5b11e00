#pragma once
// Opens a web page in the user's browser. Only absolute http and https
// URLs with a host are accepted, and none with spaces or control
// characters: anything else (file:, javascript:, custom schemes, a bare
// path, text that would read as an option) is refused, so a link from
// remote data can never start a local program or open a local file.
//
// Every call is recorded as "UrlOpener.OpenUrl" (url, outcome) with the
// outcome "recorded" (RecordOnly, the headless default), "opened" (Launch:
// handed to the desktop's opener "xdg-open" as one argument, no shell),
// "failed" (the opener could not be started) or "refused". OpenUrl returns
// whether the URL was accepted and handed on. Never throws for a bad URL.

#include <string>
#include <string_view>

namespace Engine {

class PlatformJournal;

class UrlOpener {
public:
    enum class Mode { RecordOnly, Launch };

    explicit UrlOpener(PlatformJournal& journal, Mode mode = Mode::RecordOnly) : _journal(&journal), _mode(mode) {}

    bool OpenUrl(std::string_view url);

    static bool IsAllowed(std::string_view url);

private:
    static bool Launch(const std::string& url);

    PlatformJournal* _journal;
    Mode _mode;
};

} // namespace Engine
