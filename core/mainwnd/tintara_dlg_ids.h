#pragma once
// Control ids of the main window's template that the core decides about. The component edits'
// ids are in component_table.h.

#include <array>

namespace tintara::main_window_ids {

inline constexpr int kComponentSlider = 1001;
inline constexpr int kValueList = 1179;
inline constexpr int kInputBox = 1045;
inline constexpr int kTestArea = 1059;
inline constexpr int kOverlayResult = 1097;
inline constexpr int kUpperColor = 1095;
inline constexpr int kLowerColor = 1096;
inline constexpr int kRateEdit = 1099;

inline constexpr int kButtonCount = 6;
// Top to bottom.
inline constexpr std::array<int, kButtonCount> kGetColorButtons = {1000, 1012, 1014,
                                                                   1015, 1022, 1028};
// Left to right.
inline constexpr std::array<int, kButtonCount> kFavouriteButtons = {1058, 1055, 1057,
                                                                    1056, 1051, 1052};

}  // namespace tintara::main_window_ids
