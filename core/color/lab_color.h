#pragma once

namespace tintara {

// CIE L*a*b* in whole numbers, as the user sees and types them.
class LabColor {
 public:
  constexpr LabColor() = default;
  constexpr LabColor(int l, int a, int b) : l_(l), a_(a), b_(b) {}

  constexpr int L() const { return l_; }
  constexpr int A() const { return a_; }
  constexpr int B() const { return b_; }
  constexpr void SetL(int l) { l_ = l; }
  constexpr void SetA(int a) { a_ = a; }
  constexpr void SetB(int b) { b_ = b; }

  friend constexpr bool operator==(const LabColor&, const LabColor&) = default;

 private:
  int l_ = 0;
  int a_ = 0;
  int b_ = 0;
};

}  // namespace tintara
