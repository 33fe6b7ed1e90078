#include "core/color/color_operations.h"

#include <algorithm>
#include <cstdint>

namespace tintara {
namespace {

constexpr int kWebSafeStep = 51;

constexpr std::uint8_t kPrintRedFull = 255;
constexpr std::uint8_t kPrintRedReplacement = 244;
constexpr std::uint8_t kPrintGreenMin = 42;
constexpr std::uint8_t kPrintGreenMax = 196;
constexpr std::uint8_t kPrintBlueMin = 1;
constexpr std::uint8_t kPrintBlueMax = 200;

constexpr int kMaxRate = 100;
// The blend factor is the rate times 0.01 as a float holds it (0.0099999997764825820922851562),
// carried on in extended precision: the colours this gives are the ones users have seen.
constexpr long double kRateUnit = 0.01f;

template <typename ChannelOp>
ColorValue MapChannels(ColorValue value, ChannelOp op) {
  return MakeColorValue(op(RedOf(value)), op(GreenOf(value)), op(BlueOf(value)));
}

std::uint8_t SnapToWebSafe(std::uint8_t v) {
  int remainder = v % kWebSafeStep;
  if (remainder == 0) return v;
  int step = v / kWebSafeStep;
  if (remainder > kWebSafeStep - remainder) ++step;
  return static_cast<std::uint8_t>(step * kWebSafeStep);
}

bool InRange(std::uint8_t v, std::uint8_t low, std::uint8_t high) { return v >= low && v <= high; }

}  // namespace

ColorValue InvertColor(ColorValue value) {
  return MapChannels(value, [](std::uint8_t v) { return static_cast<std::uint8_t>(255 - v); });
}

ColorValue WebSafeSnap(ColorValue value) { return MapChannels(value, SnapToWebSafe); }

bool IsWebSafe(ColorValue value) {
  return RedOf(value) % kWebSafeStep == 0 && GreenOf(value) % kWebSafeStep == 0 &&
         BlueOf(value) % kWebSafeStep == 0;
}

ColorValue PrintClamp(ColorValue value) {
  std::uint8_t r = RedOf(value) == kPrintRedFull ? kPrintRedReplacement : RedOf(value);
  return MakeColorValue(r, std::clamp(GreenOf(value), kPrintGreenMin, kPrintGreenMax),
                        std::clamp(BlueOf(value), kPrintBlueMin, kPrintBlueMax));
}

bool IsPrintable(ColorValue value) {
  return RedOf(value) < kPrintRedFull || InRange(GreenOf(value), kPrintGreenMin, kPrintGreenMax) ||
         InRange(BlueOf(value), kPrintBlueMin, kPrintBlueMax);
}

ColorValue BlendColors(ColorValue first, ColorValue second, int rate) {
  if (rate < 0) return first;
  if (rate > kMaxRate) return second;
  long double f = rate * kRateUnit;
  auto mix = [f](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((1 - f) * a + f * b);
  };
  return MakeColorValue(mix(RedOf(first), RedOf(second)), mix(GreenOf(first), GreenOf(second)),
                        mix(BlueOf(first), BlueOf(second)));
}

}  // namespace tintara
