#pragma once
// Bounded polling: a test waits for a condition, never for a fixed time standing in for one.

#include <functional>
// <thread> brings the clocks and durations. <chrono> itself cannot be compiled with the GBK
// execution character set: its "µs" unit suffix has no GBK form.
#include <thread>

namespace tintara::ui {

inline constexpr std::chrono::milliseconds kPollInterval{25};

// True as soon as `condition` holds; false if it still does not after `timeout`.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

// The first value of `produce` that converts to true, or the last (false) one after `timeout`.
template <typename Produce>
auto WaitForValue(Produce produce, std::chrono::milliseconds timeout) -> decltype(produce()) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    auto value = produce();
    if (value || std::chrono::steady_clock::now() >= deadline) return value;
    std::this_thread::sleep_for(kPollInterval);
  }
}

}  // namespace tintara::ui
