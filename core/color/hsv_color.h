#pragma once

namespace tintara {

// Hue in whole degrees (0..359 once the hue edit has clamped it), saturation and value as
// fractions 0..1.
class HsvColor {
 public:
  constexpr HsvColor() = default;
  constexpr HsvColor(int h, double s, double v) : h_(h), s_(s), v_(v) {}

  constexpr int H() const { return h_; }
  constexpr double S() const { return s_; }
  constexpr double V() const { return v_; }
  constexpr void SetH(int h) { h_ = h; }
  constexpr void SetS(double s) { s_ = s; }
  constexpr void SetV(double v) { v_ = v; }

  friend constexpr bool operator==(const HsvColor&, const HsvColor&) = default;

 private:
  int h_ = 0;
  double s_ = 0.0;
  double v_ = 0.0;
};

}  // namespace tintara
