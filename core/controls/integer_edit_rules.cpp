#include "core/controls/integer_edit_rules.h"

#include <cstdio>

#include "core/controls/edit_text.h"

namespace tintara {
namespace {

constexpr std::string_view kLoneMinus = "-";
constexpr const char* kRangeCorrectionFormat = "取值范围是（%d~%d），已经使用接近的值代替";

std::string RangeCorrectionText(int minimum, int maximum) {
  char text[128];
  std::snprintf(text, sizeof text, kRangeCorrectionFormat, minimum, maximum);
  return text;
}

}  // namespace

bool IntegerEditRules::Accepts(std::string_view text, bool hasSelection, char typed) const {
  const bool minus = typed == '-';
  if (minus && minimum_ >= 0) return false;
  if (typed == kBackspaceChar) return true;
  if (!minus && !IsDecimalDigit(typed)) return false;
  if (hasSelection) return true;
  const std::size_t length = text.size();
  const bool room =
      FormatInteger(minimum_).size() >= length || FormatInteger(maximum_).size() >= length;
  return room && (value_ <= maximum_ || minus);
}

bool IntegerEditRules::TextTyped(std::string_view text) {
  if (text == kLoneMinus) return false;
  value_ = TextToInteger(text);
  return true;
}

std::optional<IntegerEditCorrection> IntegerEditRules::FocusLost(std::string_view text) {
  value_ = TextToInteger(text);
  if (value_ < minimum_) {
    value_ = minimum_;
  } else if (value_ > maximum_ || text == kLoneMinus) {
    value_ = maximum_;
  } else {
    return std::nullopt;
  }
  return IntegerEditCorrection{FormatInteger(value_), RangeCorrectionText(minimum_, maximum_)};
}

}  // namespace tintara
