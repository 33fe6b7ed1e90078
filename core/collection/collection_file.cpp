#include "core/collection/collection_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/app/file_system.h"
#include "core/collection/group_name.h"
#include "core/color/color_text.h"
#include "core/color/rgb_color.h"

namespace tintara {
namespace {

// The reader's word buffer holds 255 bytes; a header "[name]" therefore allows 253-byte names.
constexpr size_t kMaxWordLength = 255;
constexpr std::string_view kLineEnd = "\r\n";

// The form this program writes every colour in, "#%HR%HG%HB": '#' and six upper-case digits.
// Collections run to millions of colours, so that form is written and read in line here; any
// other word is left to the colour text reader.
constexpr char kWebColorMark = '#';
constexpr size_t kWebColorLength = 7;
constexpr std::string_view kUpperHexDigits = "0123456789ABCDEF";
static_assert(std::endian::native == std::endian::little, "the reader decodes bytes little-endian");

// The value of every pair of upper-case digits, indexed by the two bytes as they lie in memory
// (little-endian: the first digit in the low byte); kNoPair for any other two bytes.
constexpr std::uint16_t kNoPair = 0x100;

constexpr std::array<std::uint16_t, 0x10000> MakePairValues() {
  std::array<std::uint16_t, 0x10000> values{};
  values.fill(kNoPair);
  for (size_t high = 0; high < kUpperHexDigits.size(); ++high) {
    for (size_t low = 0; low < kUpperHexDigits.size(); ++low) {
      const auto first = static_cast<unsigned char>(kUpperHexDigits[high]);
      const auto second = static_cast<unsigned char>(kUpperHexDigits[low]);
      values[first | second << 8] = static_cast<std::uint16_t>(high << 4 | low);
    }
  }
  return values;
}
constexpr std::array<std::uint16_t, 0x10000> kPairValues = MakePairValues();

void AppendWebColor(std::string& text, ColorValue color) {
  const RgbColor rgb(color);
  const char word[kWebColorLength] = {kWebColorMark,
                                      kUpperHexDigits[rgb.R() >> 4],
                                      kUpperHexDigits[rgb.R() & 0xF],
                                      kUpperHexDigits[rgb.G() >> 4],
                                      kUpperHexDigits[rgb.G() & 0xF],
                                      kUpperHexDigits[rgb.B() >> 4],
                                      kUpperHexDigits[rgb.B() & 0xF]};
  text.append(word, kWebColorLength);
}

// Decodes a written colour that starts at `pos` and ends the word; false for anything else.
bool ReadWrittenColor(std::string_view text, size_t pos, ColorValue& color) {
  if (text.size() - pos < kWebColorLength || text[pos] != kWebColorMark) return false;
  const size_t end = pos + kWebColorLength;
  if (end < text.size() && !IsWordSpace(static_cast<unsigned char>(text[end]))) return false;
  const auto pair = [&](size_t offset) {
    std::uint16_t bytes;
    std::memcpy(&bytes, text.data() + pos + offset, sizeof bytes);
    return kPairValues[bytes];
  };
  const std::uint16_t red = pair(1), green = pair(3), blue = pair(5);
  if ((red | green | blue) & kNoPair) return false;
  color = MakeColorValue(static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                         static_cast<std::uint8_t>(blue));
  return true;
}

}  // namespace

CollectionFileLoad LoadCollectionFile(const std::string& path, ColorCollection& collection) {
  const std::optional<std::string> text = fs::ReadFile(path);
  if (!text) {
    return fs::Exists(path) ? CollectionFileLoad::kUnreadable : CollectionFileLoad::kMissing;
  }
  MergeCollectionText(*text, collection);
  return CollectionFileLoad::kLoaded;
}

void MergeCollectionText(std::string_view text, ColorCollection& collection) {
  collection.CreateGroup(kDefaultGroupName);
  // Group nodes never move, so the target can be held across words instead of looked up.
  ColorGroup* target = collection.FindGroup(kDefaultGroupName);
  ColorCollection::OrderedInserter groups(collection);
  size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && IsWordSpace(static_cast<unsigned char>(text[pos]))) ++pos;
    ColorValue color;
    if (ReadWrittenColor(text, pos, color)) {
      target->Append(color);
      // The byte after the colour is white space (or the end): skip it too.
      pos = std::min(pos + kWebColorLength + 1, text.size());
      continue;
    }
    const size_t start = pos;
    while (pos < text.size() && !IsWordSpace(static_cast<unsigned char>(text[pos]))) ++pos;
    if (pos == start || pos - start > kMaxWordLength) continue;
    const std::string_view word = text.substr(start, pos - start);
    if (const std::optional<std::string_view> name = GroupHeaderName(word)) {
      if (name->empty()) continue;
      target = &groups.FindOrCreate(*name);
      // Room for as many colours as the text up to the next header could hold, so that large
      // groups are not copied over and over while they grow.
      const size_t next = std::min(text.find('[', pos), text.size());
      target->ReserveFor((next - pos) / (kWebColorLength + 1) + 1);
    } else if (RgbColor rgb; ParseWebColor(word, rgb)) {
      target->Append(rgb.Value());
    }
  }
}

std::string SerializeCollection(const ColorCollection& collection) {
  size_t size = 0;
  collection.ForEachGroup([&](const ColorGroup& group) {
    size += group.Name().size() + 2 * kLineEnd.size() + 2 + group.Count() * (kWebColorLength + 1);
  });
  std::string text;
  text.reserve(size);
  collection.ForEachGroup([&](const ColorGroup& group) {
    text += '[';
    text += group.Name();
    text += ']';
    text += kLineEnd;
    bool first = true;
    for (const ColorValue color : group.Colors()) {
      if (!first) text += ' ';
      AppendWebColor(text, color);
      first = false;
    }
    text += kLineEnd;
  });
  return text;
}

std::string CollectionFileFailureText(const std::string& path) {
  return "对不起，打开文件" + path + "失败！";
}

std::string SaveCollectionFile(const std::string& path, const ColorCollection& collection) {
  if (fs::WriteFileReplacing(path, SerializeCollection(collection))) return {};
  return CollectionFileFailureText(path);
}

}  // namespace tintara
