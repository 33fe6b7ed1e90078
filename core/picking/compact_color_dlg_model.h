#pragma once
// The compact colour window without its window: the two colours it shows and which of them a
// pick changes, the colour it hands back to the main window, the text it paints, where it sits
// beside the pointer, its full-screen rectangle and what each key and press does.
//
// "The screen" is the monitor that holds the pointer, passed in as a rectangle: on a single
// monitor that is the whole screen at (0, 0).

#include <optional>
#include <string>

#include "core/color/color_value.h"
#include "core/controls/arrow_key.h"
#include "core/picking/screen_area.h"

namespace tintara {

class CompactColorState {
 public:
  static constexpr ColorValue kDefaultTextColor = 0x000000;
  static constexpr ColorValue kDefaultBackgroundColor = 0xFFFFFF;

  ColorValue TextColor() const { return text_; }
  ColorValue BackgroundColor() const { return background_; }
  // What the main window takes when the window closes.
  ColorValue ReturnedColor() const { return returned_; }
  // Which colour a pick, "获取颜色", "取安全色" and "取打印色" change: the text colour when true.
  bool EditsText() const { return editsText_; }
  ColorValue EditedColor() const { return editsText_ ? text_ : background_; }
  ScreenPoint Pointer() const { return pointer_; }

  // The edited colour becomes `value` and the returned colour the background; gives back the
  // edited colour as it was. A value above 0xFFFFFF keeps its colour bits only.
  ColorValue SetColor(ColorValue value);
  // Before a pick or the colour dialog: the colour Esc brings back.
  void SaveEdited() { saved_ = EditedColor(); }
  void RestoreSaved() { SetColor(saved_); }
  // "交换颜色".
  void SwapColors();
  // "改背景色" / "改文字色".
  void ToggleEditTarget() { editsText_ = !editsText_; }
  void ApplyWebSafe();    // "取安全色"
  void ApplyPrintable();  // "取打印色"
  // "返回文字颜色", just before the window closes.
  void ReturnTextColor() { returned_ = text_; }

  // One step of a pick: the pointer position, and the pixel under it when it could be read.
  // A new pixel colour becomes the edited colour. True when the painted text or colours
  // changed (the window must be repainted).
  bool TakePick(ScreenPoint pointer, const std::optional<ColorValue>& pixel);

 private:
  ColorValue text_ = kDefaultTextColor;
  ColorValue background_ = kDefaultBackgroundColor;
  ColorValue returned_ = kDefaultBackgroundColor;
  ColorValue saved_ = kDefaultBackgroundColor;
  bool editsText_ = false;
  ScreenPoint pointer_;
};

// "背景色（WP）\n取色点位置（X=12,Y=34）": which colour is edited, whether it is web-safe (W)
// and printable (P), and the last pointer position.
std::string CompactColorText(const CompactColorState& state);

// The menu item that switches the edited colour: it names the colour it switches to.
std::string EditTargetMenuLabel(bool editsText);

// The information box of "显示颜色的值": both colours in every colour model.
std::string CompactColorValuesText(const CompactColorState& state);

// The window's top-left corner beside the pointer, its size kept: 20 pixels right of and
// below the pointer, or left of (above) it where the window would reach past the screen's
// right (bottom) edge.
ScreenPoint FollowPointerPosition(ScreenPoint pointer, int width, int height,
                                  const ScreenRect& screen);

// The window's normal rectangle, persisted in the settings, and the full-screen display.
class CompactPlacement {
 public:
  explicit CompactPlacement(const ScreenRect& stored) : stored_(stored) {}

  bool FullScreen() const { return fullScreen_; }
  // The rectangle the settings keep.
  const ScreenRect& Stored() const { return stored_; }

  // Entering stores the window's rectangle and gives the screen's; leaving gives the stored
  // rectangle back. Each gives the rectangle the window must take.
  ScreenRect EnterFullScreen(const ScreenRect& window, const ScreenRect& screen);
  ScreenRect LeaveFullScreen();
  // When the window goes: its rectangle is stored, unless it covers the screen, when the
  // rectangle from before full screen stays.
  void Keep(const ScreenRect& window);

 private:
  ScreenRect stored_;
  bool fullScreen_ = false;
};

// What the keys and presses of the window do.
enum class CompactInput {
  kEnter,
  kEscape,
  kLeft,
  kUp,
  kRight,
  kDown,
  kLeftPress,
  kRightPress,
  kSampleLarger,   // Ctrl + wheel up, Ctrl + '+'
  kSampleSmaller,  // Ctrl + wheel down, Ctrl + '-'
};

// An arrow key as the window's input.
CompactInput CompactInputOf(ArrowKey key);

enum class CompactAction {
  kNone,
  kKeep,     // end the pick with the colour shown
  kRestore,  // end the pick with the colour saved at its start
  kLeaveFullScreen,
  kHide,         // close the window: the main window takes the returned colour
  kMovePointer,  // by the step below
  kDragWindow,
  kStepSample,  // the sampled square's size, by the steps below; the pick shows it at once
};

struct CompactResponse {
  CompactAction action = CompactAction::kNone;
  ScreenPoint step;     // for kMovePointer
  int sampleSteps = 0;  // for kStepSample: sizes up (> 0) or down
  bool operator==(const CompactResponse&) const = default;
};

// `exchanged` is ExchangeEnterAndESCWhenGetColor: Enter and Esc swap roles while picking.
CompactResponse RespondToCompactInput(CompactInput input, bool picking, bool fullScreen,
                                      bool exchanged);

}  // namespace tintara
