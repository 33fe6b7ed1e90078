#pragma once
// The typing rules of the integer component edits (R, G, B, H, L, a, b). The edit window asks
// here before it lets a character through and after it took one; when it loses the focus it
// asks for the correction of an out-of-range value. The value is the last integer read from
// the text: only typing and the focus loss read it, a text set by the program does not.

#include <optional>
#include <string>
#include <string_view>

namespace tintara {

// Caption of the box that tells the user an out-of-range value was replaced.
inline constexpr std::string_view kRangeCorrectionCaption = "提示";

// The text that replaces an out-of-range value and the box to show about it (exclamation icon,
// caption kRangeCorrectionCaption). The edit then takes the focus back and selects the text.
struct IntegerEditCorrection {
  std::string text;
  std::string message;
};

class IntegerEditRules {
 public:
  // The range of an edit nobody has configured yet.
  static constexpr int kUnsetMinimum = -999999999;
  static constexpr int kUnsetMaximum = 999999999;

  void SetRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
  }
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  int Value() const { return value_; }

  // Whether the typed character goes to the edit. Only digits, '-' (only for a negative
  // minimum) and backspace do. A digit or '-' is further held back once the text is longer than
  // both bounds can be written, and a digit once the value is above the maximum, unless part of
  // the text is selected (typing then replaces it). Backspace always passes, so an over-long
  // text can still be shortened.
  bool Accepts(std::string_view text, bool hasSelection, char typed) const;

  // The edit took a character and now holds `text`. True when the value was read from it and
  // the parent is to be told (message 1124); a lone "-" is the start of a number, not a value.
  bool TextTyped(std::string_view text);

  // The edit lost the focus holding `text`. A value below the minimum becomes the minimum; one
  // above the maximum, or a lone "-", the maximum. Nothing (nullopt) when no correction is due;
  // otherwise the value is the corrected one and the parent is to be told (message 1124).
  std::optional<IntegerEditCorrection> FocusLost(std::string_view text);

 private:
  int minimum_ = kUnsetMinimum;
  int maximum_ = kUnsetMaximum;
  int value_ = 0;
};

}  // namespace tintara
