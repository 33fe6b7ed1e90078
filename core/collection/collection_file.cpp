#include "core/collection/collection_file.h"

#include "core/app/file_system.h"
#include "core/collection/group_name.h"
#include "core/color/rgb_color.h"
#include "core/color/color_text.h"
#include "core/color/format_template.h"

namespace tintara {
namespace {

// The reader's word buffer holds 255 bytes; a header "[name]" therefore allows 253-byte names.
constexpr size_t kMaxWordLength = 255;
constexpr std::string_view kLineEnd = "\r\n";

// Calls `visit` for every word of at most kMaxWordLength bytes.
template <typename Visitor>
void ForEachWord(std::string_view text, Visitor&& visit) {
  size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && IsWordSpace(static_cast<unsigned char>(text[pos]))) ++pos;
    const size_t start = pos;
    while (pos < text.size() && !IsWordSpace(static_cast<unsigned char>(text[pos]))) ++pos;
    if (pos > start && pos - start <= kMaxWordLength) visit(text.substr(start, pos - start));
  }
}

}  // namespace

CollectionFileLoad LoadCollectionFile(const std::string& path, ColorCollection& collection) {
  const std::optional<std::string> text = fs::ReadFile(path);
  if (!text) return fs::Exists(path) ? CollectionFileLoad::kUnreadable : CollectionFileLoad::kMissing;
  MergeCollectionText(*text, collection);
  return CollectionFileLoad::kLoaded;
}

void MergeCollectionText(std::string_view text, ColorCollection& collection) {
  collection.CreateGroup(kDefaultGroupName);
  // Group nodes never move, so the target can be held across words instead of looked up.
  ColorGroup* target = collection.FindGroup(kDefaultGroupName);
  ForEachWord(text, [&](std::string_view word) {
    if (const std::optional<std::string_view> name = GroupHeaderName(word)) {
      if (name->empty()) return;
      collection.CreateGroup(*name);
      target = collection.FindGroup(*name);
      return;
    }
    RgbColor color(0, 0, 0);
    if (ParseWebColor(word, color)) target->Append(color.Value());
  });
}

std::string SerializeCollection(const ColorCollection& collection) {
  std::string text;
  collection.ForEachGroup([&](const ColorGroup& group) {
    text += '[';
    text += group.Name();
    text += ']';
    text += kLineEnd;
    bool first = true;
    for (const ColorValue color : group.Colors()) {
      if (!first) text += ' ';
      text += RenderColor(color, kWebColorTemplate);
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
