#include "engine/platform/UrlOpener.h"

#include "engine/platform/PlatformJournal.h"

#include <cctype>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace Engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

} // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    std::size_t rest;
    if (StartsWithNoCase(url, "https://")) rest = 8;
    else if (StartsWithNoCase(url, "http://")) rest = 7;
    else return false;
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    // A host must follow; "http:///etc/passwd" and "http://" have none.
    return rest < url.size() && url[rest] != '/' && url[rest] != '?' && url[rest] != '#';
}

bool UrlOpener::OpenUrl(std::string_view url) {
    std::string text(url);
    if (!IsAllowed(text)) {
        _journal->Record("UrlOpener.OpenUrl", {text, "refused"});
        return false;
    }
    if (_mode == Mode::RecordOnly) {
        _journal->Record("UrlOpener.OpenUrl", {text, "recorded"});
        return true;
    }
    const bool started = Launch(text);
    _journal->Record("UrlOpener.OpenUrl", {text, started ? "opened" : "failed"});
    return started;
}

bool UrlOpener::Launch(const std::string& url) {
    // The URL travels as one argument vector entry: no shell ever parses it.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    // Reap the opener when it exits so no zombie is left; nobody waits for it.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

} // namespace Engine
