#pragma once
// Where users find the program's maker.

#include <string_view>

namespace tintara::product {

inline constexpr std::string_view kWebSite = "https://tintara.org/";
inline constexpr std::string_view kFeedbackMail = "feedback@tintara.org";

}  // namespace tintara::product
