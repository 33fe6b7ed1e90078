#include "core/collection/color_history.h"

namespace tintara {

ColorHistory::ColorHistory() : ring_(kDefaultCapacity + 1, 0) {}

bool ColorHistory::SetCapacity(int capacity) {
  if (capacity < kMinCapacity || capacity > kMaxCapacity) return false;
  const size_t oldSize = ring_.size();
  const size_t newSize = static_cast<size_t>(capacity) + 1;
  if (newSize == oldSize) return true;
  std::vector<ColorValue> chain;
  chain.reserve(newSize);
  if (newSize > oldSize) {
    chain.assign(newSize - oldSize, 0);
    for (size_t age = 0; age < oldSize; ++age) chain.push_back(At(age));
    current_ += newSize - oldSize;
  } else {
    for (size_t age = oldSize - newSize; age < oldSize; ++age) chain.push_back(At(age));
    current_ = 0;
  }
  ring_ = std::move(chain);
  oldest_ = 0;
  return true;
}

void ColorHistory::Push(ColorValue color) {
  if (current_ + 1 < ring_.size()) {
    ++current_;
    ring_[Slot(current_)] = color;
    return;
  }
  // The oldest slot becomes the newest entry.
  ring_[oldest_] = color;
  oldest_ = Slot(1);
}

ColorValue ColorHistory::Back() {
  if (current_ > 0) --current_;
  return Current();
}

ColorValue ColorHistory::Forward() {
  if (current_ + 1 < ring_.size()) ++current_;
  return Current();
}

}  // namespace tintara
