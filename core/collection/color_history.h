#pragma once
// The undo history of one get-colour button: a chain of capacity + 1 colours from oldest to
// newest with a current position. Entries never written hold black. Held as a ring so that a
// push at the newest entry drops the oldest colour without moving the others.

#include <cstddef>
#include <vector>

#include "core/color/color_value.h"

namespace tintara {

class ColorHistory {
 public:
  static constexpr int kDefaultCapacity = 8;
  static constexpr int kMinCapacity = 1;
  static constexpr int kMaxCapacity = 64;

  // Capacity 8: nine black entries, the current position on the oldest.
  ColorHistory();

  int Capacity() const { return static_cast<int>(ring_.size()) - 1; }
  ColorValue Current() const { return At(current_); }

  // Growing adds black entries at the old end and keeps the current entry; shrinking drops the
  // oldest entries and puts the current position on the oldest one left. False (no change)
  // for a capacity outside 1..64.
  bool SetCapacity(int capacity);

  // Writes the colour into the next newer entry and moves there, leaving the newer entries for
  // a later redo; at the newest entry every colour moves one older and the oldest is lost.
  void Push(ColorValue color);
  // One entry older (newer), if there is one; returns the colour at the current position.
  ColorValue Back();
  ColorValue Forward();

 private:
  // `age` counts from the oldest entry.
  size_t Slot(size_t age) const { return (oldest_ + age) % ring_.size(); }
  ColorValue At(size_t age) const { return ring_[Slot(age)]; }

  std::vector<ColorValue> ring_;
  size_t oldest_ = 0;   // slot of the oldest entry
  size_t current_ = 0;  // age of the current entry
};

}  // namespace tintara
