#pragma once
// Animates a notification-area icon: a hidden window whose timer shows the next icon of a list
// at every tick, round and round.

#include <functional>
#include <vector>

#include "win/platform/plain_window.h"

namespace tintara {

class CTrayTimerWnd : public CPlainWindow {
 public:
  static constexpr UINT_PTR kTimerId = 1;

  // `show` puts one icon in the notification area.
  explicit CTrayTimerWnd(std::function<void(HICON)> show) : show_(std::move(show)) {}

  // Starts cycling through `icons`, one every `period_ms`; false for no icons or no timer.
  bool Start(std::vector<HICON> icons, UINT period_ms);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;

 private:
  std::function<void(HICON)> show_;
  std::vector<HICON> icons_;
  size_t next_ = 0;
};

}  // namespace tintara
