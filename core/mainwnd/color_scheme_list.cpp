#include "core/mainwnd/color_scheme_list.h"

#include <optional>
#include <string>

#include "core/color/color_text.h"
#include "core/color/format_template.h"
#include "core/text/gbk.h"

namespace tintara {
namespace {

constexpr char kEntrySeparator = '|';
constexpr char kFieldSeparator = ':';

// The places of the ASCII character `c` in the text, stepping over double-byte characters.
std::vector<std::size_t> PlacesOf(std::string_view text, char c) {
  std::vector<std::size_t> places;
  for (std::size_t pos = 0; pos < text.size(); pos += gbk::CharLength(text, pos)) {
    if (gbk::CharLength(text, pos) == 1 && text[pos] == c) places.push_back(pos);
  }
  return places;
}

std::optional<ColorValue> ReadColor(std::string_view text) {
  RgbColor color;
  if (!ParseColorText(text, kJustDigitalKeyword, color)) return std::nullopt;
  return color.Value();
}

std::optional<ColorScheme> ParseEntry(std::string_view piece) {
  const std::vector<std::size_t> colons = PlacesOf(piece, kFieldSeparator);
  if (colons.size() < 2) return std::nullopt;
  const std::size_t first = colons.front();
  const std::size_t last = colons.back();
  const auto color1 = ReadColor(piece.substr(first + 1, last - first - 1));
  const auto color2 = ReadColor(piece.substr(last + 1));
  if (!color1 || !color2) return std::nullopt;
  return ColorScheme{std::string(piece.substr(0, first)), *color1, *color2};
}

}  // namespace

std::vector<ColorScheme> ParseColorSchemes(std::string_view stored) {
  std::vector<ColorScheme> schemes = {
      {std::string(kPlainSchemeName), kPlainSchemeColor, kPlainSchemeColor}};
  std::size_t start = 0;
  for (std::size_t bar : PlacesOf(stored, kEntrySeparator)) {
    if (auto scheme = ParseEntry(stored.substr(start, bar - start))) schemes.push_back(*scheme);
    start = bar + 1;
  }
  if (auto scheme = ParseEntry(stored.substr(start))) schemes.push_back(*scheme);
  return schemes;
}

std::string FormatColorSchemes(const std::vector<ColorScheme>& schemes) {
  std::string stored;
  for (std::size_t i = 1; i < schemes.size(); ++i) {
    if (i > 1) stored += kEntrySeparator;
    stored += schemes[i].name;
    stored += kFieldSeparator;
    stored += std::to_string(schemes[i].first);
    stored += kFieldSeparator;
    stored += std::to_string(schemes[i].second);
  }
  return stored;
}

const ColorScheme& SchemeAt(const std::vector<ColorScheme>& schemes, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= schemes.size()) return schemes.front();
  return schemes[static_cast<std::size_t>(index)];
}

}  // namespace tintara
