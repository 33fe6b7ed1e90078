#pragma once
// The four arrow keys as every window that takes them sees them (the platform's key codes are
// mapped to these in one place of the Windows layer), and the one-pixel step of each.

namespace tintara {

enum class ArrowKey { kLeft, kUp, kRight, kDown };

struct ArrowStep {
  int dx;
  int dy;

  friend constexpr bool operator==(const ArrowStep&, const ArrowStep&) = default;
};

constexpr ArrowStep StepOf(ArrowKey key) {
  switch (key) {
    case ArrowKey::kLeft: return {-1, 0};
    case ArrowKey::kUp: return {0, -1};
    case ArrowKey::kRight: return {1, 0};
    case ArrowKey::kDown: return {0, 1};
  }
  return {0, 0};
}

}  // namespace tintara
