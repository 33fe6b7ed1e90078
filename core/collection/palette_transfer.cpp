#include "core/collection/palette_transfer.h"

#include <iterator>

#include "core/collection/collection_file.h"
#include "core/collection/group_name.h"
#include "core/collection/group_operations.h"
#include "core/text/gbk.h"

namespace tintara {
namespace {

constexpr std::string_view kImportedGroupName = "导入颜色组";
constexpr std::string_view kWholeCollectionTitle = "Huemira颜色收藏夹";
// What a group name cannot hold, as the rename rules say.
constexpr std::string_view kNameBreakers = " \t\n\v\f\r[]:";
constexpr char kNameBreakerStandIn = '_';

TransferReport Failure(PathMessage text) {
  return {std::move(text), messages::kErrorTitle, MessageIcon::kError};
}

TransferReport Success(std::string head, const fs::Path& path, std::string tail = {}) {
  return {{std::move(head), path, std::move(tail)},
          messages::kInformationTitle,
          MessageIcon::kInformation};
}

std::string_view FormatName(PaletteFormat format) {
  switch (format) {
    case PaletteFormat::kGimp: return "GIMP调色板";
    case PaletteFormat::kAse: return "Adobe色板交换文件";
    case PaletteFormat::kCss: return "CSS自定义属性";
    case PaletteFormat::kJson: return "JSON调色板";
  }
  return {};
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The bytes of a file up to kMaxPaletteFileSize; *tooLarge when it holds more.
std::optional<std::string> ReadPaletteBytes(const fs::Path& path, bool* tooLarge) {
  std::string bytes;
  *tooLarge = false;
  const bool read = fs::ReadFilePieces(path, [&](std::string_view piece) {
    if (bytes.size() + piece.size() > kMaxPaletteFileSize) {
      *tooLarge = true;
      return;
    }
    if (!*tooLarge) bytes.append(piece);
  });
  if (!read) return std::nullopt;
  return bytes;
}

// Cuts a GBK name to at most `limit` bytes, never inside a double-byte character.
std::string_view CutName(std::string_view name, std::size_t limit) {
  std::size_t end = 0;
  while (end < name.size()) {
    const std::size_t length = gbk::CharLength(name, end);
    if (end + length > limit) break;
    end += length;
  }
  return name.substr(0, end);
}

}  // namespace

std::optional<PaletteFormat> PaletteFormatOfPath(const fs::Path& path) {
  // The path's own characters (UTF-16 on Windows): the extensions looked for are ASCII.
  const fs::Path dotted = path.extension();
  std::string extension;
  for (const auto c : dotted.native()) {
    if (static_cast<unsigned>(c) >= 0x80) return std::nullopt;
    extension += Lower(static_cast<char>(c));
  }
  if (extension.empty()) return std::nullopt;
  extension.erase(0, 1);
  for (const PaletteFormat format : kPaletteFormats) {
    if (extension == PaletteExtension(format)) return format;
  }
  return std::nullopt;
}

PaletteFormat ExportFormat(const fs::Path& path, PaletteFormat chosen) {
  return PaletteFormatOfPath(path).value_or(chosen);
}

std::string PaletteExportFilter() {
  std::string filter;
  for (const PaletteFormat format : kPaletteFormats) {
    const std::string pattern = "*." + std::string(PaletteExtension(format));
    filter += std::string(FormatName(format)) + "(" + pattern + ")|" + pattern + "|";
  }
  return filter;
}

PaletteFormat PaletteFormatAtFilter(unsigned index) {
  constexpr std::size_t kCount = std::size(kPaletteFormats);
  return index >= 1 && index <= kCount ? kPaletteFormats[index - 1] : kPaletteFormats[0];
}

std::string PaletteImportFilter() {
  std::string patterns;
  std::string each;
  for (const PaletteFormat format : kPaletteFormats) {
    if (!CanImportPalette(format)) continue;
    const std::string pattern = "*." + std::string(PaletteExtension(format));
    patterns += (patterns.empty() ? "" : ";") + pattern;
    each += std::string(FormatName(format)) + "(" + pattern + ")|" + pattern + "|";
  }
  return "调色板文件(" + patterns + ")|" + patterns + "|" + each + "所有文件(*.*)|*.*|";
}

TransferReport ExportPalette(const fs::Path& path, PaletteFormat format,
                             const ColorCollection& collection,
                             const std::optional<std::string>& group) {
  std::vector<PaletteGroup> groups;
  collection.ForEachGroup([&](const ColorGroup& each) {
    if (!group || each.Name() == *group) groups.push_back({each.Name(), each.Colors()});
  });
  const std::string_view title = group ? std::string_view(*group) : kWholeCollectionTitle;
  if (!fs::WriteFileReplacing(path, WritePalette(format, groups, title))) {
    return Failure(CollectionFileFailureText(path));
  }
  if (group) return Success("成功将颜色分组（" + *group + "）导出到文件：\n", path);
  return Success("成功将颜色收藏夹的所有颜色分组导出到文件：\n", path);
}

std::string ImportedGroupName(std::string_view name, const ColorCollection& collection) {
  std::string valid;
  for (std::size_t pos = 0; pos < name.size();) {
    const std::size_t length = gbk::CharLength(name, pos);
    const bool breaker = length == 1 && kNameBreakers.find(name[pos]) != std::string_view::npos;
    valid += breaker ? std::string(1, kNameBreakerStandIn) : std::string(name.substr(pos, length));
    pos += length;
  }
  if (valid.empty()) valid = kImportedGroupName;
  constexpr std::size_t kLimit = GroupOperations::kMaxGroupNameLength;
  std::string candidate(CutName(valid, kLimit));
  for (std::size_t n = 2; collection.Contains(candidate); ++n) {
    // Built piece by piece: gcc 12 warns falsely of an overlap in "(" + std::string.
    std::string suffix(1, '(');
    suffix += std::to_string(n);
    suffix += ')';
    candidate.assign(CutName(valid, kLimit - suffix.size()));
    candidate += suffix;
  }
  return candidate;
}

PaletteImport ImportPalette(const fs::Path& path, ColorCollection& collection) {
  bool tooLarge = false;
  const std::optional<std::string> bytes = ReadPaletteBytes(path, &tooLarge);
  if (!bytes) return {Failure(CollectionFileFailureText(path)), {}};
  std::optional<PaletteFormat> format = PaletteFormatOfPath(path);
  if (!format) format = SniffPaletteFormat(*bytes);
  if (!format || !CanImportPalette(*format)) {
    return {Failure({"对不起，无法识别下列文件的调色板格式，没有导入任何颜色：\n", path, {}}), {}};
  }
  const auto refuse = [&](std::string_view why) -> PaletteImport {
    return {Failure({"对不起，下列文件不是有效的" + std::string(FormatName(*format)) + "（" +
                         std::string(why) + "），没有导入任何颜色：\n",
                     path,
                     {}}),
            {}};
  };
  if (tooLarge) return refuse("文件超过" + std::to_string(kMaxPaletteFileSize >> 20) + "MB");
  const PaletteRead read = ReadPalette(*format, *bytes);
  if (!read.error.empty()) return refuse(read.error);
  if (read.groups.empty()) return refuse("没有颜色分组");

  PaletteImport result;
  std::size_t colors = 0;
  for (const PaletteGroup& group : read.groups) {
    const std::string name = ImportedGroupName(group.name, collection);
    collection.FindOrCreateGroup(name).Append(group.colors);
    colors += group.colors.size();
    result.added.push_back(name);
  }
  std::string tail;
  if (read.replacedNames > 0) {
    tail += "\n其中" + std::to_string(read.replacedNames) +
            "个分组名称含有GBK无法表示的字符，已用?代替。";
  }
  if (read.skippedColors > 0) {
    tail += "\n另有" + std::to_string(read.skippedColors) + "个非RGB颜色没有导入。";
  }
  result.report = Success("成功从下列文件中导入" + std::to_string(result.added.size()) +
                              "个新颜色分组（共" + std::to_string(colors) + "个颜色）：\n",
                          path, std::move(tail));
  return result;
}

}  // namespace tintara
