#pragma once
// One named group of kept colours. The name is GBK bytes and is only ever changed by the
// collection, which keys its table by it.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/color/color_value.h"

namespace tintara {

class ColorGroup {
 public:
  explicit ColorGroup(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  const std::vector<ColorValue>& Colors() const { return colors_; }
  size_t Count() const { return colors_.size(); }

  // Duplicates are kept: a group is a list, not a set.
  void Append(ColorValue color) { colors_.push_back(color); }
  void Append(const std::vector<ColorValue>& colors);
  // The colours must not lie in this group (see the vector overload for that).
  void Append(std::span<const ColorValue> colors);
  // False (and no change) when the position is not below the count.
  bool RemoveAt(size_t position);

 private:
  friend class ColorCollection;
  std::string name_;
  std::vector<ColorValue> colors_;
};

}  // namespace tintara
