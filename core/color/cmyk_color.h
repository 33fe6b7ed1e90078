#pragma once

namespace tintara {

// Cyan, magenta, yellow and black as fractions 0..1.
class CmykColor {
 public:
  constexpr CmykColor() = default;
  constexpr CmykColor(double c, double m, double y, double k) : c_(c), m_(m), y_(y), k_(k) {}

  constexpr double C() const { return c_; }
  constexpr double M() const { return m_; }
  constexpr double Y() const { return y_; }
  constexpr double K() const { return k_; }
  constexpr void SetC(double c) { c_ = c; }
  constexpr void SetM(double m) { m_ = m; }
  constexpr void SetY(double y) { y_ = y; }
  constexpr void SetK(double k) { k_ = k; }

  friend constexpr bool operator==(const CmykColor&, const CmykColor&) = default;

 private:
  double c_ = 0.0;
  double m_ = 0.0;
  double y_ = 0.0;
  double k_ = 0.0;
};

}  // namespace tintara
