#include "core/color/format_template.h"

#include <array>
#include <bitset>
#include <charconv>
#include <optional>

#include "core/color/color_spaces.h"
#include "core/text/gbk.h"

namespace tintara {
namespace {

constexpr char kListSeparator = '@';
constexpr std::string_view kLiteralPercent = "%%";

// Stands for "%%" while the tokens are substituted. Tokens produce only digits, 'A'-'F', '-'
// and '%', so none of them can create it; and as '!' occurs only at its start, text the user
// put right before it cannot combine with its beginning into a false match.
constexpr std::string_view kPercentPlaceholder =
    "!#$@#$@#$@#$@#$@#$@#$@#$@#$@#$@#$@#$@#$@#$@#$@#$@";
static_assert(kPercentPlaceholder.size() == 49);
static_assert(kPercentPlaceholder.find('%') == std::string_view::npos);

enum class Token {
  kRed,
  kGreen,
  kBlue,
  kHexRed,
  kHexGreen,
  kHexBlue,
  kHue,
  kSaturation,
  kValue,
  kCyan,
  kMagenta,
  kYellow,
  kBlack,
  kLightness,
  kLabA,
  kLabB,
};

// In substitution order: the hex tokens come before "%H" so that it never eats their start.
constexpr std::array<std::pair<std::string_view, Token>, 16> kTokens = {{
    {"%R", Token::kRed},
    {"%G", Token::kGreen},
    {"%B", Token::kBlue},
    {"%HR", Token::kHexRed},
    {"%HG", Token::kHexGreen},
    {"%HB", Token::kHexBlue},
    {"%H", Token::kHue},
    {"%S", Token::kSaturation},
    {"%V", Token::kValue},
    {"%C", Token::kCyan},
    {"%M", Token::kMagenta},
    {"%Y", Token::kYellow},
    {"%K", Token::kBlack},
    {"%L", Token::kLightness},
    {"%a", Token::kLabA},
    {"%b", Token::kLabB},
}};

std::string Decimal(long long n) {
  std::array<char, 24> buffer{};
  auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n).ptr;
  return std::string(buffer.data(), end);
}

std::string Hex(std::uint8_t byte) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  return {kDigits[byte >> 4], kDigits[byte & 0xF]};
}

std::string Percent(double fraction) { return Decimal(DisplayRound(fraction * 100)) + "%"; }

// Templates are a few dozen bytes: a plain scan beats the library's vectorised search, whose
// set-up costs more than the search itself at this size.
std::size_t Find(const std::string& text, std::string_view needle, std::size_t pos) {
  for (; pos + needle.size() <= text.size(); ++pos) {
    std::size_t i = 0;
    while (i < needle.size() && text[pos + i] == needle[i]) ++i;
    if (i == needle.size()) return pos;
  }
  return std::string::npos;
}

// Replaces every occurrence of `from`, the first of which is at `first`, left to right,
// without rescanning what it inserted.
void ReplaceAll(std::string& text, std::size_t first, std::string_view from, std::string_view to) {
  std::string result;
  std::size_t done = 0;
  for (std::size_t pos = first; pos != std::string::npos; pos = Find(text, from, done)) {
    result.append(text, done, pos - done);
    result += to;
    done = pos + from.size();
  }
  result.append(text, done);
  text = std::move(result);
}

// The characters that follow a '%' in the text: a token can only occur where its letter does,
// which spares most of the sixteen searches.
std::bitset<256> PercentFollowers(std::string_view text) {
  std::bitset<256> followers;
  for (std::size_t pos = 0; pos + 1 < text.size(); ++pos) {
    if (text[pos] == '%') followers.set(static_cast<unsigned char>(text[pos + 1]));
  }
  return followers;
}

// The text of each token for one colour. A template rarely uses more than one model, so each
// model is converted only when a token of it turns up.
class TokenTexts {
 public:
  explicit TokenTexts(ColorValue value) : rgb_(value) {}

  std::string Text(Token token) {
    switch (token) {
      case Token::kRed: return Decimal(rgb_.R());
      case Token::kGreen: return Decimal(rgb_.G());
      case Token::kBlue: return Decimal(rgb_.B());
      case Token::kHexRed: return Hex(rgb_.R());
      case Token::kHexGreen: return Hex(rgb_.G());
      case Token::kHexBlue: return Hex(rgb_.B());
      case Token::kHue: return Decimal(Hsv().H());
      case Token::kSaturation: return Percent(Hsv().S());
      case Token::kValue: return Percent(Hsv().V());
      case Token::kCyan: return Percent(Cmyk().C());
      case Token::kMagenta: return Percent(Cmyk().M());
      case Token::kYellow: return Percent(Cmyk().Y());
      case Token::kBlack: return Percent(Cmyk().K());
      case Token::kLightness: return Decimal(Lab().L());
      case Token::kLabA: return Decimal(Lab().A());
      case Token::kLabB: return Decimal(Lab().B());
    }
    return {};
  }

 private:
  const HsvColor& Hsv() { return hsv_ ? *hsv_ : hsv_.emplace(RgbToHsv(rgb_)); }
  const CmykColor& Cmyk() { return cmyk_ ? *cmyk_ : cmyk_.emplace(RgbToCmyk(rgb_)); }
  const LabColor& Lab() { return lab_ ? *lab_ : lab_.emplace(RgbToLab(rgb_)); }

  RgbColor rgb_;
  std::optional<HsvColor> hsv_;
  std::optional<CmykColor> cmyk_;
  std::optional<LabColor> lab_;
};

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool IsJustDigital(std::string_view format) {
  if (format.size() != kJustDigitalKeyword.size()) return false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (AsciiLower(format[i]) != AsciiLower(kJustDigitalKeyword[i])) return false;
  }
  return true;
}

std::string RenderColor(ColorValue value, std::string_view format) {
  RgbColor rgb(value);
  if (format.empty()) {
    std::string web = "#";
    for (std::uint8_t channel : {rgb.R(), rgb.G(), rgb.B()}) web += Hex(channel);
    return web;
  }
  if (IsJustDigital(format)) return Decimal(rgb.Value());

  std::string text(format);
  std::size_t first_percent = Find(text, kLiteralPercent, 0);
  if (first_percent != std::string::npos) {
    ReplaceAll(text, first_percent, kLiteralPercent, kPercentPlaceholder);
  }
  TokenTexts texts(value);
  std::bitset<256> followers = PercentFollowers(text);
  for (const auto& [token, kind] : kTokens) {
    if (!followers[static_cast<unsigned char>(token[1])]) continue;
    std::size_t first = Find(text, token, 0);
    if (first == std::string::npos) continue;
    ReplaceAll(text, first, token, texts.Text(kind));
    followers = PercentFollowers(text);
  }
  if (first_percent != std::string::npos) {
    ReplaceAll(text, Find(text, kPercentPlaceholder, 0), kPercentPlaceholder, "%");
  }
  return text;
}

bool NextFormat(std::string_view list, int& position, std::string& format) {
  std::size_t pos = position < 0 ? 0 : static_cast<std::size_t>(position);
  if (pos >= list.size()) return false;
  std::string result;
  while (pos < list.size()) {
    std::size_t length = gbk::CharLength(list, pos);
    if (length == 1 && list[pos] == kListSeparator) {
      ++pos;
      if (pos >= list.size() || list[pos] != kListSeparator) break;
    }
    result.append(list, pos, length);
    pos += length;
  }
  position = static_cast<int>(pos);
  format = std::move(result);
  return true;
}

std::vector<std::string> SplitFormatList(std::string_view list) {
  std::vector<std::string> formats;
  int position = 0;
  std::string format;
  while (NextFormat(list, position, format)) formats.push_back(format);
  return formats;
}

std::string EscapeAt(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t length = gbk::CharLength(text, pos);
    if (length == 1 && text[pos] == kListSeparator) result += kListSeparator;
    result.append(text, pos, length);
    pos += length;
  }
  return result;
}

std::string UnescapeAt(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t length = gbk::CharLength(text, pos);
    if (length == 1 && text[pos] == kListSeparator && pos + 1 < text.size() &&
        text[pos + 1] == kListSeparator) {
      length = 2;
      result += kListSeparator;
    } else {
      result.append(text, pos, length);
    }
    pos += length;
  }
  return result;
}

}  // namespace tintara
