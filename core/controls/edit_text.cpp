#include "core/controls/edit_text.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace tintara {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view SkipSpace(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && IsSpace(text[pos])) ++pos;
  return text.substr(pos);
}

}  // namespace

int TextToInteger(std::string_view text) {
  text = SkipSpace(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // Accumulated negatively so that INT_MIN itself is reachable.
  long long value = 0;
  for (char c : text) {
    if (!IsDecimalDigit(c)) break;
    value = value * 10 - (c - '0');
    if (value < INT_MIN) return negative ? INT_MIN : INT_MAX;
  }
  if (negative) return static_cast<int>(value);
  return value < -INT_MAX ? INT_MAX : static_cast<int>(-value);
}

double TextToDecimal(std::string_view text) {
  text = SkipSpace(text);
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  double value = 0.0;
  auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  (void)end;
  // "inf" and "nan" cannot be typed into the edits; the core still never hands them on.
  return error == std::errc() && std::isfinite(value) ? value : 0.0;
}

std::string FormatInteger(int value) { return std::to_string(value); }

}  // namespace tintara
