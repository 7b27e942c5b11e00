#pragma once
// Path separators, line endings and relative paths for development tools on
// desktop machines; no game feature calls these. The directory separator
// is "/" (the alternative separator is also "/"; "\" is only unified).
//
// OpenPathInExplorer exists only in development builds (compile definition
// VG_DEVELOPMENT_BUILD). It starts the desktop file browser as a program
// with an argument list, never through a shell, so no character of the path
// can become a command. A missing path and an unsupported desktop are
// warnings on the engine console; nothing here throws.

#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Core::Util {

class PathExtensions {
public:
    static constexpr char DirectorySeparator = '/';

    static std::string UnifyDirectorySeparators(std::string_view path);
    // "\r\n" and lone "\r" become "\n", then every "\n" becomes newline.
    static std::string UnifyNewlines(std::string_view content, std::string_view newline = "\n");
    // basePath joined with filePath, each ".." of filePath taking away one
    // trailing part of basePath.
    static std::string RelativeToAbsolutePath(std::string_view filePath, std::string_view basePath);
    // filePath with basePath removed when it contains it; otherwise ".."
    // for each part of basePath from the first difference on.
    static std::string AbsoluteToRelativePath(std::string_view filePath, std::string_view basePath);

#if defined(VG_DEVELOPMENT_BUILD)
    enum class Desktop { MacOS, Windows, Other };

    // The desktop this build runs on.
    static Desktop CurrentDesktop();
    // The program and its arguments that reveal path in the file browser;
    // empty for a desktop without one.
    static std::vector<std::string> ExplorerCommand(Desktop desktop, std::string_view path, bool isFile);
    static void OpenPathInExplorer(std::string_view path);
#endif
};

} // namespace Vellgate::Core::Util
