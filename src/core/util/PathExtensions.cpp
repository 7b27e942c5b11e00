/*
 * Rewrites path and newline text, converts between relative and absolute paths, and in development
 * builds shows a path in the desktop's file browser. Both conversions first unify the separators
 * of their inputs, then cut them into parts with Split, work on the lists, and put the remainder
 * together with Join. They are pure text operations that never look at the disk.
 * OpenPathInExplorer does touch it: it checks what the path is, lets ExplorerCommand choose the
 * arguments, then starts that program and waits for it.
 */
#include "core/util/PathExtensions.h"

#if defined(VG_DEVELOPMENT_BUILD)
#include "engine/loop/Console.h"

#include <filesystem>
#if !defined(_WIN32)
#include <spawn.h>
#include <sys/wait.h>
// POSIX leaves it to the program to declare environ; it is handed to posix_spawnp so the child
// inherits this process's environment.
extern char** environ;
#endif
#endif

namespace Vellgate::Core::Util {

namespace {

// Empty parts are kept, so "/a/" gives "", "a" and "", and the empty text gives one empty part.
// Joining all the parts therefore restores the exact input.
std::vector<std::string> Split(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = path.find(PathExtensions::DirectorySeparator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(path.substr(start));
            return parts;
        }
        parts.emplace_back(path.substr(start, at - start));
        start = at + 1;
    }
}

// A from at or past the end gives the empty text.
std::string Join(const std::vector<std::string>& parts, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < parts.size(); ++i) {
        if (i > from) {
            out += PathExtensions::DirectorySeparator;
        }
        out += parts[i];
    }
    return out;
}

} // namespace

std::string PathExtensions::UnifyDirectorySeparators(std::string_view path) {
    std::string out(path);
    for (char& c : out) {
        if (c == '\\' || c == '/') {
            c = DirectorySeparator;
        }
    }
    return out;
}

std::string PathExtensions::UnifyNewlines(std::string_view content, std::string_view newline) {
    std::string out;
    out.reserve(content.size());
    for (std::size_t i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c == '\r') {
            // A "\r\n" pair must count as one break, so its "\n" is skipped here; otherwise
            // "a\r\nb" would come out with two breaks.
            if (i + 1 < content.size() && content[i + 1] == '\n') {
                ++i;
            }
            out += newline;
        } else if (c == '\n') {
            out += newline;
        } else {
            out += c;
        }
    }
    return out;
}

std::string PathExtensions::RelativeToAbsolutePath(std::string_view filePath, std::string_view basePath) {
    const std::string relative = UnifyDirectorySeparators(filePath);
    const std::string base = UnifyDirectorySeparators(basePath);
    const std::vector<std::string> relativeParts = Split(relative);
    const std::vector<std::string> baseParts = Split(base);
    std::size_t ups = 0;
    for (const std::string& part : relativeParts) {
        if (part == "..") {
            ++ups;
        }
    }
    // Without any ".." the two texts are simply put together, so the base has to bring its own
    // trailing separator: "a/b/" and "x" give "a/b/x".
    if (ups == 0) {
        // Only the alternative separator of the base is replaced here, and
        // on this platform it already is the separator.
        return std::string(basePath) + relative;
    }
    std::string out;
    // The sizes are unsigned, so more ".." than base parts must be caught before subtracting. Base
    // "a/b/c" with "../x" keeps 3 - 1 = 2 parts and gives "a/b/x".
    const std::size_t keep = ups < baseParts.size() ? baseParts.size() - ups : 0;
    for (std::size_t i = 0; i < keep; ++i) {
        out += baseParts[i];
        out += DirectorySeparator;
    }
    std::vector<std::string> rest;
    for (const std::string& part : relativeParts) {
        if (part != "..") {
            rest.push_back(part);
        }
    }
    return out + Join(rest, 0);
}

std::string PathExtensions::AbsoluteToRelativePath(std::string_view filePath, std::string_view basePath) {
    const std::string file = UnifyDirectorySeparators(filePath);
    const std::string base = UnifyDirectorySeparators(basePath);
    // An empty base would be found at every position and the search below would never advance.
    if (base.empty()) {
        return file;
    }
    // The base is looked for anywhere in the file path and each occurrence is cut out. "a/b/c/d"
    // with base "a/b/" gives "c/d".
    if (file.find(base) != std::string::npos) {
        std::string out;
        std::size_t start = 0;
        while (true) {
            const std::size_t at = file.find(base, start);
            if (at == std::string::npos) {
                out.append(file, start);
                return out;
            }
            out.append(file, start, at - start);
            start = at + base.size();
        }
    }
    const std::vector<std::string> fileParts = Split(file);
    const std::vector<std::string> baseParts = Split(base);
    std::size_t index = 0;
    for (std::size_t i = 0; i < fileParts.size(); ++i) {
        if (i >= baseParts.size() || fileParts[i] != baseParts[i]) {
            index = i;
            break;
        }
    }
    std::string out;
    // One ".." per base part from the first difference on: "a/x/y" against "a/b/c" differs at
    // index 1, so two are written and the result is "../../x/y".
    for (std::size_t i = index; i < baseParts.size(); ++i) {
        out += "..";
        out += DirectorySeparator;
    }
    return out + Join(fileParts, index);
}

#if defined(VG_DEVELOPMENT_BUILD)

PathExtensions::Desktop PathExtensions::CurrentDesktop() {
#if defined(__APPLE__)
    return Desktop::MacOS;
#elif defined(_WIN32)
    return Desktop::Windows;
#else
    return Desktop::Other;
#endif
}

std::vector<std::string> PathExtensions::ExplorerCommand(Desktop desktop, std::string_view path, bool isFile) {
    // Each argument reaches the program as it is, so the path needs (and
    // gets) no quoting.
    switch (desktop) {
    case Desktop::MacOS:
        if (isFile) {
            return {"open", "-R", std::string(path)};
        }
        return {"open", std::string(path)};
    case Desktop::Windows:
        if (isFile) {
            // The switch and the path form a single argument, joined by the comma.
            return {"explorer.exe", "/select," + std::string(path)};
        }
        return {"explorer.exe", std::string(path)};
    case Desktop::Other:
    default:
        return {};
    }
}

void PathExtensions::OpenPathInExplorer(std::string_view path) {
    std::error_code error;
    const std::filesystem::path target{std::string(path)};
    // The error_code overloads report a failed query as false instead of throwing, so an
    // unreadable path ends in the warning below.
    const bool isFolder = std::filesystem::is_directory(target, error);
    const bool isFile = !isFolder && std::filesystem::exists(target, error);
    if (!isFolder && !isFile) {
        Engine::Console::LogWarning("Unable to find path: " + std::string(path));
        return;
    }
    const std::vector<std::string> command = ExplorerCommand(CurrentDesktop(), path, isFile);
#if defined(_WIN32)
    const bool canSpawn = false;
#else
    const bool canSpawn = !command.empty();
#endif
    if (!canSpawn) {
        Engine::Console::LogWarning("Unsupported platform");
        return;
    }
#if !defined(_WIN32)
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& argument : command) {
        // The pointers refer to the strings in command, which must stay alive and unchanged until
        // the spawn call. The cast only satisfies the parameter type; posix_spawnp does not modify
        // the arguments.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // The argument list has to end with a null pointer.
    argv.push_back(nullptr);
    pid_t child = 0;
    // The program name is searched for in PATH. The error number is the return value itself, with
    // zero for success.
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        Engine::Console::LogWarning("Unable to start " + command[0]);
        return;
    }
    // The browser's launcher returns at once; waiting reaps it.
    int status = 0;
    waitpid(child, &status, 0);
#endif
}

#endif

} // namespace Vellgate::Core::Util
