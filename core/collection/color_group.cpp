#include "core/collection/color_group.h"

namespace tintara {

void ColorGroup::Append(const std::vector<ColorValue>& colors) {
  // Copy first: appending a group to itself must not read the vector it reallocates.
  const std::vector<ColorValue> added = colors;
  Append(std::span<const ColorValue>(added));
}

void ColorGroup::Append(std::span<const ColorValue> colors) {
  colors_.insert(colors_.end(), colors.begin(), colors.end());
}

bool ColorGroup::RemoveAt(size_t position) {
  if (position >= colors_.size()) return false;
  colors_.erase(colors_.begin() + static_cast<std::ptrdiff_t>(position));
  return true;
}

}  // namespace tintara
