#pragma once
// The private messages the drawn controls and the component edits post to their parent, first
// parameter the control. The window layer posts them; the numbers are fixed because the parents
// of every window dispatch on them.

namespace tintara::control_messages {

inline constexpr unsigned kIntegerEditChanged = 1124;  // window message base + 100
inline constexpr unsigned kPercentEditChanged = 1125;  // window message base + 101
// A colour bar or the component slider moved while dragging, or the slider took an arrow key.
inline constexpr unsigned kSliderMoved = 2025;
// A drag started or ended, or the slider took a page step.
inline constexpr unsigned kSliderChanged = 2026;
// The notification-area icon's mouse events, to the window that owns the icon (first parameter
// the icon's number, second the mouse message).
inline constexpr unsigned kTrayIconNotify = 2124;

}  // namespace tintara::control_messages
