#include "core/dialogs/named_colors.h"

#include <array>

#include "core/color/color_text.h"
#include "core/color/format_template.h"
#include "core/text/gbk.h"

namespace tintara {
namespace {

constexpr std::array<NamedColor, 140> kNamedColors = {{
    // 1-10
    {"艾利斯兰", "#F0F8FF"},
    {"古董白", "#FAEBD7"},
    {"浅绿色", "#00FFFF"},
    {"碧绿色", "#7FFFD4"},
    {"天蓝色", "#F0FFFF"},
    {"米色", "#F5F5DC"},
    {"桔黄色", "#FFE4C4"},
    {"黑色", "#000000"},
    {"白杏色", "#FFEBCD"},
    {"蓝色", "#0000FF"},
    // 11-20
    {"紫罗兰色", "#8A2BE2"},
    {"褐色", "#A52A2A"},
    {"实木色", "#DEB887"},
    {"军兰色", "#5F9EA0"},
    {"黄绿色", "#7FFF00"},
    {"巧可力色", "#D2691E"},
    {"珊瑚色", "#FF7F50"},
    {"菊兰色", "#6495ED"},
    {"米绸色", "#FFF8DC"},
    {"暗深红色", "#DC143C"},
    // 21-30
    {"青色", "#00FFFF"},
    {"暗蓝色", "#00008B"},
    {"暗青色", "#008B8B"},
    {"暗金黄色", "#B8860B"},
    {"暗灰色", "#A9A9A9"},
    {"暗绿色", "#006400"},
    {"暗黄褐色", "#BDB76B"},
    {"暗洋红", "#8B008B"},
    {"暗橄榄绿", "#556B2F"},
    {"暗桔黄色", "#FF8C00"},
    // 31-40
    {"暗紫色", "#9932CC"},
    {"暗红色", "#8B0000"},
    {"暗肉色", "#E9967A"},
    {"暗海兰色", "#8FBC8F"},
    {"暗灰蓝色", "#483D8B"},
    {"墨绿色", "#2F4F4F"},
    {"暗宝石绿", "#00CED1"},
    {"暗紫罗兰色", "#9400D3"},
    {"深粉红色", "#FF1493"},
    {"深天蓝色", "#00BFFF"},
    // 41-50
    {"暗灰色", "#696969"},
    {"闪兰色", "#1E90FF"},
    {"火砖色", "#B22222"},
    {"花白色", "#FFFAF0"},
    {"森林绿", "#228B22"},
    {"紫红色", "#FF00FF"},
    {"淡灰色", "#DCDCDC"},
    {"幽灵白", "#F8F8FF"},
    {"金色", "#FFD700"},
    {"金麒麟色", "#DAA520"},
    // 51-60
    {"灰色", "#808080"},
    {"绿色", "#008000"},
    {"黄绿色", "#ADFF2F"},
    {"蜜色", "#F0FFF0"},
    {"热粉红色", "#FF69B4"},
    {"印第安红", "#CD5C5C"},
    {"靛青色", "#4B0082"},
    {"象牙色", "#FFFFF0"},
    {"黄褐色", "#F0E68C"},
    {"淡紫色", "#E6E6FA"},
    // 61-70
    {"淡紫红", "#FFF0F5"},
    {"草绿色", "#7CFC00"},
    {"柠檬绸色", "#FFFACD"},
    {"亮蓝色", "#ADD8E6"},
    {"亮珊瑚色", "#F08080"},
    {"亮青色", "#E0FFFF"},
    {"亮金黄色", "#FAFAD2"},
    {"亮绿色", "#90EE90"},
    {"亮灰色", "#D3D3D3"},
    {"亮粉红色", "#FFB6C1"},
    // 71-80
    {"亮肉色", "#FFA07A"},
    {"亮海蓝色", "#20B2AA"},
    {"亮天蓝色", "#87CEFA"},
    {"亮蓝灰", "#778899"},
    {"亮钢兰色", "#B0C4DE"},
    {"亮黄色", "#FFFFE0"},
    {"酸橙色", "#00FF00"},
    {"橙绿以", "#32CD32"},
    {"亚麻色", "#FAF0E6"},
    {"红紫色", "#FF00FF"},
    // 81-90
    {"粟色", "#800000"},
    {"间绿色", "#66CDAA"},
    {"间兰色", "#0000CD"},
    {"间紫色", "#BA55D3"},
    {"间紫色", "#9370DB"},
    {"间海蓝", "#3CB371"},
    {"间暗蓝色", "#7B68EE"},
    {"间春绿色", "#00FA9A"},
    {"间绿宝石", "#48D1CC"},
    {"间紫罗兰色", "#C71585"},
    // 91-100
    {"中灰兰色", "#191970"},
    {"薄荷色", "#F5FFFA"},
    {"浅玫瑰色", "#FFE4E1"},
    {"鹿皮色", "#FFE4B5"},
    {"纳瓦白", "#FFDEAD"},
    {"海军色", "#000080"},
    {"老花色", "#FDF5E6"},
    {"橄榄色", "#808000"},
    {"深绿褐色", "#6B8E23"},
    {"橙色", "#FFA500"},
    // 101-110
    {"红橙色", "#FF4500"},
    {"淡紫色", "#DA70D6"},
    {"苍麒麟色", "#EEE8AA"},
    {"苍绿色", "#98FB98"},
    {"苍宝石绿", "#AFEEEE"},
    {"苍紫罗兰色", "#DB7093"},
    {"番木色", "#FFEFD5"},
    {"桃色", "#FFDAB9"},
    {"秘鲁色", "#CD853F"},
    {"粉红色", "#FFC0CB"},
    // 111-120
    {"洋李色", "#DDA0DD"},
    {"粉蓝色", "#B0E0E6"},
    {"紫色", "#800080"},
    {"红色", "#FF0000"},
    {"褐玫瑰红", "#BC8F8F"},
    {"皇家蓝", "#4169E1"},
    {"重褐色", "#8B4513"},
    {"鲜肉色", "#FA8072"},
    {"沙褐色", "#F4A460"},
    {"海绿色", "#2E8B57"},
    // 121-130
    {"海贝色", "#FFF5EE"},
    {"赭色", "#A0522D"},
    {"银色", "#C0C0C0"},
    {"天蓝色", "#87CEEB"},
    {"石蓝色", "#6A5ACD"},
    {"灰石色", "#708090"},
    {"雪白色", "#FFFAFA"},
    {"春绿色", "#00FF7F"},
    {"钢兰色", "#4682B4"},
    {"茶色", "#D2B48C"},
    // 131-140
    {"水鸭色", "#008080"},
    {"蓟色", "#D8BFD8"},
    {"西红柿色", "#FF6347"},
    {"青绿色", "#40E0D0"},
    {"紫罗兰色", "#EE82EE"},
    {"浅黄色", "#F5DEB3"},
    {"白色", "#FFFFFF"},
    {"烟白色", "#F5F5F5"},
    {"黄色", "#FFFF00"},
    {"黄绿色", "#9ACD32"},
}};

constexpr std::string_view kEntrySeparator = " - ";
constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

// Whether `part` occurs in `text` starting at a character boundary.
bool ContainsAtCharacter(std::string_view text, std::string_view part) {
  for (std::size_t pos = 0; pos + part.size() <= text.size(); pos += gbk::CharLength(text, pos)) {
    if (text.substr(pos, part.size()) == part) return true;
  }
  return false;
}

}  // namespace

std::span<const NamedColor> NamedColors() { return kNamedColors; }

ColorValue NamedColorValue(const NamedColor& entry) {
  RgbColor rgb;
  ParseWebColor(entry.web, rgb);
  return rgb.Value();
}

std::string TrimFilter(std::string_view filter) {
  const std::size_t first = filter.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  const std::size_t last = filter.find_last_not_of(kWhiteSpace);
  return std::string(filter.substr(first, last - first + 1));
}

std::vector<std::size_t> FilterNamedColors(std::string_view filter) {
  const std::string part = TrimFilter(filter);
  std::vector<std::size_t> kept;
  for (std::size_t i = 0; i < kNamedColors.size(); ++i) {
    if (part.empty() || ContainsAtCharacter(kNamedColors[i].name, part)) kept.push_back(i);
  }
  return kept;
}

std::string NamedColorEntryText(const NamedColor& entry, std::string_view format) {
  std::string text(entry.name);
  text += kEntrySeparator;
  text += RenderColor(NamedColorValue(entry), format);
  return text;
}

}  // namespace tintara
