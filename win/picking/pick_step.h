#pragma once
// One update of a pick, shared by the main window's picks and the compact colour window's:
// one copy of the screen around the pointer, the colour taken from it, and what the magnifier
// and the surrounding colours are given. What each window then does with the colour is its own.

#include <optional>

#include "core/app/settings.h"
#include "core/color/color_value.h"
#include "core/picking/screen_area.h"
#include "win/picking/color_around_wnd.h"
#include "win/picking/screen_capture.h"
#include "win/picking/zoom_wnd.h"

namespace tintara {

struct PickReading {
  ScreenPoint pointer;
  ScreenRect screen;  // the monitor that holds the pointer
  PixelBlock pixels;
  std::optional<ColorValue> color;  // none off the screen: the rest of the update still runs
};

PickReading ReadPick(CScreenReader& reader, const Settings& settings, ScreenPoint pointer);

// The magnifier gets the colour's inverse (it prints the colour and frames in the inverse);
// the surroundings are sampled live when `resampleAround`, and show the pointer's position.
void ShowPickReading(const PickReading& reading, CZoomWnd& zoom, CColorAroundWnd& around,
                     bool resampleAround);

}  // namespace tintara
