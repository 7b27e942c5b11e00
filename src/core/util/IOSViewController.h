#pragma once
// Controls the iOS native view: status bar, its style and animation, the
// protected screen edges and the home indicator. The native entry points
// exist only in the iOS build; everywhere else every operation does
// nothing. The loading state calls these once at start-up.

namespace Vellgate::Core::Util {

class IOSViewController {
public:
    enum class IOSStatusBarStyle { White = 1, Black = 2 };
    enum class IOSStatusBarAnimation { None = 0, Fade = 1, Slide = 2 };
    // Consecutive values, not bit flags.
    enum class IOSUIRectEdge { None = 0, Bottom = 1, Top = 2, Left = 3, Right = 4, All = 5 };

    static void ShowStatusBar(bool show);
    static void SetStatusBarStyle(IOSStatusBarStyle style);
    static void SetStatusBarAnimation(IOSStatusBarAnimation anim);
    static void SetProtectedEdges(IOSUIRectEdge sides);
    static void ShowHomeIndicator(bool show);
};

} // namespace Vellgate::Core::Util
