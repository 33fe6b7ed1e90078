#pragma once
// Lists of the program's control ids (resources/resource.h) in the order the tests walk them.

#include <array>

#include "resources/resource.h"

namespace tintara::ui {

// The thirteen colour component edits, the same ids in the main window and in the palette:
// R, G, B; H, S, V; L, a, b; C, M, Y, K.
inline constexpr std::array<int, 13> kComponentIds = {
    IDC_EDIT_RED,     IDC_EDIT_GREEN,     IDC_EDIT_BLUE,  IDC_EDIT_HUE,   IDC_EDIT_SATURATION,
    IDC_EDIT_VALUE,   IDC_EDIT_LIGHTNESS, IDC_EDIT_LAB_A, IDC_EDIT_LAB_B, IDC_EDIT_CYAN,
    IDC_EDIT_MAGENTA, IDC_EDIT_YELLOW,    IDC_EDIT_BLACK};

// The main window's get-colour buttons, top to bottom, and favourite buttons, left to right.
inline constexpr std::array<int, 6> kGetColorButtonIds = {
    IDC_GET_COLOR1, IDC_GET_COLOR2, IDC_GET_COLOR3, IDC_GET_COLOR4, IDC_GET_COLOR5, IDC_GET_COLOR6};
inline constexpr std::array<int, 6> kFavouriteIds = {IDC_FAVORITE1, IDC_FAVORITE2, IDC_FAVORITE3,
                                                     IDC_FAVORITE4, IDC_FAVORITE5, IDC_FAVORITE6};

}  // namespace tintara::ui
