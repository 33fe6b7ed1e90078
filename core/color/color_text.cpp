#include "core/color/color_text.h"

#include <cstdint>

#include "core/color/color_value.h"
#include "core/color/format_template.h"

namespace tintara {
namespace {

constexpr std::size_t kWebColorLength = 7;
constexpr char kWebColorMark = '#';
constexpr std::size_t kMaxDigitalLength = 10;

bool Fail(std::string* error, std::string_view message) {
  if (error) *error = message;
  return false;
}

bool Succeed(std::string* error) {
  if (error) error->clear();
  return true;
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The number at the start of the text, as atoi reads it: white space, an optional sign, then
// digits up to the first other character; no digits give 0. At most ten characters arrive
// here, so the value always fits.
long long LeadingInteger(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && IsSpace(text[pos])) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  long long value = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    value = value * 10 + (text[pos] - '0');
  }
  return negative ? -value : value;
}

bool ParseDigital(std::string_view text, RgbColor& out, std::string* error) {
  if (text.size() > kMaxDigitalLength) return Fail(error, "对不起，颜色值超出颜色范围！");
  long long value = LeadingInteger(text);
  if (value < 0 || value > kMaxColorValue) {
    return Fail(error, "对不起，颜色值超出颜色范围（0 - 16777215）！");
  }
  out = RgbColor(static_cast<ColorValue>(value));
  return Succeed(error);
}

}  // namespace

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool ParseWebColor(std::string_view text, RgbColor& out, std::string* error) {
  if (text.empty()) return Fail(error, "对不起，网页颜色格式不能为空！");
  if (text.size() != kWebColorLength) {
    return Fail(error, "对不起，网页颜色格式位数不对（包含#在内7位数）！");
  }
  if (text[0] != kWebColorMark) return Fail(error, "对不起，网页颜色格式位数不对（首位应为#）！");
  int digits[kWebColorLength - 1];
  for (std::size_t i = 1; i < kWebColorLength; ++i) {
    digits[i - 1] = HexDigitValue(text[i]);
    if (digits[i - 1] < 0) {
      return Fail(error, "对不起，网页颜色格式字符超出格式范围（0 - 9,A - F）！");
    }
  }
  auto byte = [&digits](int first) {
    return static_cast<std::uint8_t>(digits[first] * 16 + digits[first + 1]);
  };
  out = RgbColor(byte(0), byte(2), byte(4));
  return Succeed(error);
}

bool ParseColorText(std::string_view text, std::string_view format, RgbColor& out,
                    std::string* error) {
  if (format == kWebColorTemplate) return ParseWebColor(text, out, error);
  if (IsJustDigital(format)) return ParseDigital(text, out, error);
  out = RgbColor();
  return Fail(error, "不支持的颜色格式");
}

}  // namespace tintara
