#pragma once
// The window side of HoverTracker: the leave timer and the pointer test, shared by the buttons
// that light up.

#include <windows.h>

#include "core/controls/hover_tracker.h"

namespace tintara {

// Whether the pointer lies inside the window's rectangle on the screen.
bool PointerInside(HWND window);

// Starts or stops the timer as the tracker asks and repaints after either.
void ApplyHoverAction(HWND window, HoverAction action, UINT_PTR timerId, UINT periodMs);

// A button's mouse moves and leave-timer ticks. True when the message was the timer's tick,
// which is then handled; mouse moves still go on to the button's own handling.
bool TrackHover(HWND window, HoverTracker& hover, UINT message, WPARAM wp, UINT_PTR timerId,
                UINT periodMs);

}  // namespace tintara
