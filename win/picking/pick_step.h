#pragma once
// One update of a pick, shared by the main window's picks and the compact colour window's:
// the reading (CScreenReader::ReadPick), what the magnifier and the surrounding colours are
// given from it, and the keys that step the sampled square. What each window then does with
// the colour is its own.

#include <windows.h>

#include "win/picking/color_around_wnd.h"
#include "win/picking/screen_capture.h"
#include "win/picking/zoom_wnd.h"

namespace tintara {

// The magnifier gets the colour's inverse (it prints the colour and frames in the inverse);
// the surroundings are sampled live when `resampleAround`, and show the pointer's position.
void ShowPickReading(const PickReading& reading, CZoomWnd& zoom, CColorAroundWnd& around,
                     bool resampleAround);

// The sample-size step a message asks for during a pick: 1 for Ctrl + wheel up and Ctrl + '+'
// (main keyboard or keypad), -1 for Ctrl + wheel down and Ctrl + '-', 0 for anything else.
int SampleStepOf(UINT message, WPARAM wp);

}  // namespace tintara
