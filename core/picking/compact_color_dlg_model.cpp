#include "core/picking/compact_color_dlg_model.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <utility>

#include "core/color/color_operations.h"
#include "core/color/format_template.h"

namespace tintara {

namespace {

// The distance between the pointer and the window's nearer corner.
constexpr long long kPointerGap = 20;

// One colour of the "显示颜色的值" box, every model on a line of its own.
constexpr std::string_view kValuesTemplate =
    "#%HR%HG%HB\nRGB：%R, %G, %B\nHSV：%H, %S, %V\nLab：%L, %a, %b\nCMYK：%C, %M, %Y, %K";

int ToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// One axis of FollowPointerPosition.
int BesidePointer(int pointer, int size, int screenEnd) {
  const long long p = pointer;
  if (p > static_cast<long long>(screenEnd) - size - kPointerGap) {
    return ToInt(p - size - kPointerGap);
  }
  return ToInt(p + kPointerGap);
}

}  // namespace

CompactInput CompactInputOf(ArrowKey key) {
  switch (key) {
    case ArrowKey::kLeft: return CompactInput::kLeft;
    case ArrowKey::kUp: return CompactInput::kUp;
    case ArrowKey::kRight: return CompactInput::kRight;
    case ArrowKey::kDown: break;
  }
  return CompactInput::kDown;
}

ColorValue CompactColorState::SetColor(ColorValue value) {
  value &= kMaxColorValue;
  ColorValue& edited = editsText_ ? text_ : background_;
  const ColorValue previous = std::exchange(edited, value);
  returned_ = background_;
  return previous;
}

void CompactColorState::SwapColors() {
  std::swap(text_, background_);
  returned_ = background_;
}

void CompactColorState::ApplyWebSafe() { SetColor(WebSafeSnap(EditedColor())); }

void CompactColorState::ApplyPrintable() { SetColor(PrintClamp(EditedColor())); }

bool CompactColorState::TakePick(ScreenPoint pointer, const std::optional<ColorValue>& pixel) {
  bool changed = std::exchange(pointer_, pointer) != pointer;
  if (pixel && (*pixel & kMaxColorValue) != EditedColor()) {
    SetColor(*pixel);
    changed = true;
  }
  return changed;
}

std::string CompactColorText(const CompactColorState& state) {
  const ColorValue edited = state.EditedColor();
  std::string head = state.EditsText() ? "文字色" : "背景色";
  const bool webSafe = IsWebSafe(edited);
  const bool printable = IsPrintable(edited);
  if (webSafe)
    head += printable ? "（WP）" : "（W）";
  else if (printable)
    head += "（P）";
  head += "\n取色点位置（";
  char position[48];
  std::snprintf(position, sizeof position, "X=%d,Y=%d）", state.Pointer().x, state.Pointer().y);
  return head + position;
}

std::string EditTargetMenuLabel(bool editsText) {
  return std::string(editsText ? "改背景色" : "改文字色") + "\tAlt+T";
}

std::string CompactColorValuesText(const CompactColorState& state) {
  return "背景色：" + RenderColor(state.BackgroundColor(), kValuesTemplate) + "\n\n文字色：" +
         RenderColor(state.TextColor(), kValuesTemplate);
}

ScreenPoint FollowPointerPosition(ScreenPoint pointer, int width, int height,
                                  const ScreenRect& screen) {
  return {BesidePointer(pointer.x, width, screen.right),
          BesidePointer(pointer.y, height, screen.bottom)};
}

ScreenRect CompactPlacement::EnterFullScreen(const ScreenRect& window, const ScreenRect& screen) {
  if (!fullScreen_) stored_ = window;
  fullScreen_ = true;
  return screen;
}

ScreenRect CompactPlacement::LeaveFullScreen() {
  fullScreen_ = false;
  return stored_;
}

void CompactPlacement::Keep(const ScreenRect& window) {
  if (!fullScreen_) stored_ = window;
}

CompactResponse RespondToCompactInput(CompactInput input, bool picking, bool fullScreen,
                                      bool exchanged) {
  const CompactAction keep = exchanged ? CompactAction::kRestore : CompactAction::kKeep;
  const CompactAction restore = exchanged ? CompactAction::kKeep : CompactAction::kRestore;
  const auto move = [picking](int dx, int dy) {
    return picking ? CompactResponse{CompactAction::kMovePointer, {dx, dy}} : CompactResponse{};
  };
  switch (input) {
    case CompactInput::kEnter: return {picking ? keep : CompactAction::kNone};
    case CompactInput::kEscape:
      if (picking) return {restore};
      return {fullScreen ? CompactAction::kLeaveFullScreen : CompactAction::kHide};
    case CompactInput::kLeft: return move(-1, 0);
    case CompactInput::kUp: return move(0, -1);
    case CompactInput::kRight: return move(1, 0);
    case CompactInput::kDown: return move(0, 1);
    case CompactInput::kLeftPress:
      if (picking) return {CompactAction::kKeep};
      // A window that covers the screen stays where it is.
      return {fullScreen ? CompactAction::kNone : CompactAction::kDragWindow};
    case CompactInput::kRightPress:
      return {picking ? CompactAction::kRestore : CompactAction::kNone};
    case CompactInput::kSampleLarger:
    case CompactInput::kSampleSmaller:
      if (!picking) return {};
      return {CompactAction::kStepSample, {}, input == CompactInput::kSampleLarger ? 1 : -1};
  }
  return {};
}

}  // namespace tintara
