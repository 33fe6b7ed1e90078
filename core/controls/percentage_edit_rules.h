#pragma once
// The typing rules of the percentage component edits (S, V, C, M, Y, K and the overlay rate).
// The value is a fraction 0..1, the last one read from the text.

#include <cstddef>
#include <string>
#include <string_view>

namespace tintara {

class PercentageEditRules {
 public:
  // Room for "100%".
  static constexpr std::size_t kMaxTypedLength = 4;

  double Value() const { return value_; }

  // Only digits, '%' and backspace go to the edit, digits and '%' only while the text is
  // shorter than kMaxTypedLength or part of it is selected.
  bool Accepts(std::string_view text, bool hasSelection, char typed) const;

  // The edit took a character and now holds `text`. True when the value was read from it and
  // the parent is to be told (message 1125).
  bool TextTyped(std::string_view text);

  // The edit lost the focus holding `text`: returns the text to show ("%.0f%%" of the percent,
  // at most 100); the value follows it and the parent is always told (message 1125).
  std::string FocusLost(std::string_view text);

 private:
  double value_ = 0.0;
};

}  // namespace tintara
