#include "core/collection/color_group.h"

#include <algorithm>

namespace tintara {

void ColorGroup::Append(const std::vector<ColorValue>& colors) {
  // Copy first: appending a group to itself must not read the vector it reallocates.
  const std::vector<ColorValue> added = colors;
  colors_.insert(colors_.end(), added.begin(), added.end());
}

void ColorGroup::ReserveFor(size_t extra) {
  const size_t needed = colors_.size() + extra;
  if (needed > colors_.capacity()) colors_.reserve(std::max(needed, 2 * colors_.capacity()));
}

bool ColorGroup::RemoveAt(size_t position) {
  if (position >= colors_.size()) return false;
  colors_.erase(colors_.begin() + static_cast<std::ptrdiff_t>(position));
  return true;
}

}  // namespace tintara
