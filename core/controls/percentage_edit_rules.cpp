#include "core/controls/percentage_edit_rules.h"

#include <algorithm>
#include <iterator>
#include <cstdio>

#include "core/controls/edit_text.h"

namespace tintara {
namespace {

constexpr char kPercentSign = '%';
constexpr double kFullPercent = 100.0;
constexpr double kPercentToFraction = 0.01;
constexpr std::string_view kLoneMinus = "-";

// The percent the text stands for, '%' signs left out. Nothing negative can be typed, but the
// edit's text may come from elsewhere (a paste), and a negative fraction is no colour.
double PercentOf(std::string_view text) {
  std::string digits;
  std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
               [](char c) { return c != kPercentSign; });
  return std::clamp(TextToDecimal(digits), 0.0, kFullPercent);
}

}  // namespace

bool PercentageEditRules::Accepts(std::string_view text, bool hasSelection, char typed) const {
  if (typed == kBackspaceChar) return true;
  if (typed != kPercentSign && !IsDecimalDigit(typed)) return false;
  return text.size() < kMaxTypedLength || hasSelection;
}

bool PercentageEditRules::TextTyped(std::string_view text) {
  if (text == kLoneMinus) return false;
  value_ = PercentOf(text) * kPercentToFraction;
  return true;
}

std::string PercentageEditRules::FocusLost(std::string_view text) {
  const double percent = PercentOf(text);
  value_ = percent * kPercentToFraction;
  char shown[32];
  std::snprintf(shown, sizeof shown, "%.0f%%", percent);
  return shown;
}

}  // namespace tintara
