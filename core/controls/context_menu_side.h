#pragma once
// Which side of the pointer a context menu opens on: left of it (aligned by the menu's right
// edge) when the point lies beyond a fraction of the client width, so the menu stays over the
// window; right of it elsewhere. Each window names its fraction.

namespace tintara {

struct MenuSideRule {
  int numerator;
  int denominator;  // above 0
};

// The main window and the surrounding colours: beyond two thirds; the compact colour window:
// beyond half.
inline constexpr MenuSideRule kMainWindowMenuSide{2, 3};
inline constexpr MenuSideRule kAroundWindowMenuSide{2, 3};
inline constexpr MenuSideRule kCompactWindowMenuSide{1, 2};

// Whether the menu for a point `x` pixels from the left of a client area `clientWidth` wide
// opens left of the point. "Beyond the fraction" is exact: no rounding of a division.
bool MenuOpensLeftOfPoint(int x, int clientWidth, MenuSideRule rule);

}  // namespace tintara
