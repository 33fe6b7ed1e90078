#pragma once
// The colours the collection grid deleted last, in the order they were removed (highest
// position first), for one undo. Emptied whenever the grid is given a group and by every
// deletion or move.

#include <vector>

#include "core/color/color_value.h"

namespace tintara {

class ColorUndoList {
 public:
  void Record(ColorValue color) { colors_.push_back(color); }
  void Clear() { colors_.clear(); }
  bool Empty() const { return colors_.empty(); }
  const std::vector<ColorValue>& Colors() const { return colors_; }

 private:
  std::vector<ColorValue> colors_;
};

}  // namespace tintara
