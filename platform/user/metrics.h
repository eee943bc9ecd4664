// Every fixed number of the display and the window system, in one place.
#pragma once

namespace win16::metrics {

// Screen and system font (fixed pitch).
inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kPixelsPerInch = 96;
inline constexpr int kCharWidth = 8;
inline constexpr int kCharHeight = 16;
inline constexpr int kCharAscent = 13;

// Window frames.
inline constexpr int kCaptionHeight = 20;
inline constexpr int kBorder = 1;
inline constexpr int kSizingFrame = 4;
inline constexpr int kDialogFrame = 4;
inline constexpr int kMenuBarHeight = 18;
inline constexpr int kScrollBarWidth = 17;
inline constexpr int kScrollArrowLength = 17;
inline constexpr int kCaptionButtonWidth = 18;
inline constexpr int kCaptionButtonHeight = 18;
inline constexpr int kMinThumb = 8;
inline constexpr int kMinTrackWidth = 100;
inline constexpr int kMinTrackHeight = 28;

// Icons of minimised windows: slots along the bottom of the screen (or of
// the parent's client area), the title in a text row below each icon.
inline constexpr int kIconSize = 32;
inline constexpr int kIconSpacingX = 64;
inline constexpr int kIconSpacingY = 64;
inline constexpr int kCursorSize = 32;

// Mouse.
inline constexpr int kDoubleClickTime = 500;
inline constexpr int kDoubleClickDistance = 4;

// Menus: how long the mouse rests on an item before its cascading popup
// opens (a click opens it at once).
inline constexpr int kMenuCascadeDelay = 300;

// Keyboard moving and sizing: an arrow key moves the outline this far.
inline constexpr int kKeyboardTrackStep = 8;

// Placement of top-level windows created with CW_USEDEFAULT: the n-th at
// (n * step, n * step), of the default size.
inline constexpr int kDefaultPlacementStep = 20;
inline constexpr int kDefaultWidth = 480;
inline constexpr int kDefaultHeight = 360;
// The cascade starts again at the top left before a window of the default
// size would leave the screen.
inline constexpr int kDefaultPlacements =
    (kScreenWidth - kDefaultWidth < kScreenHeight - kDefaultHeight ? kScreenWidth - kDefaultWidth
                                                                    : kScreenHeight - kDefaultHeight) /
        kDefaultPlacementStep +
    1;

// Dialog units, in pixels.
inline constexpr int kDialogUnitX = 2;
inline constexpr int kDialogUnitY = 2;

// The virtual clock's step for each input event, in milliseconds.
inline constexpr int kInputClockStep = 10;

// Window text kept by DefWindowProc and the longest caption read back.
inline constexpr int kMaxWindowText = 255;

// Class names of the system's own windows.
inline constexpr const char* kDesktopClass = "#32769";
inline constexpr const char* kMenuClass = "#32768";
inline constexpr const char* kDialogClass = "#32770";
inline constexpr const char* kIconTitleClass = "#32772";
inline constexpr const char* kSwitchClass = "#32771";  // Alt+Tab's box

// Alt+Tab's box, in the middle of the screen: the title of the window that
// Alt's release switches to.
inline constexpr int kSwitchBoxWidth = 320;
inline constexpr int kSwitchBoxHeight = 3 * kCharHeight;
inline constexpr const char* kMdiClientClass = "MDIClient";

// Multiple-document windows: a new or cascaded child sits one caption and
// one sizing frame below and right of the one before; the Window menu lists
// this many children before "More Windows...".
inline constexpr int kMdiCascadeStep = kCaptionHeight + kSizingFrame;
inline constexpr int kMdiWindowMenuChildren = 9;

}  // namespace win16::metrics
