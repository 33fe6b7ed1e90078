#pragma once
// The surrounding-colours window (dialog 268): a small tool window beside the main window that
// gathers the distinct colours met next to the pointer while picking, and those of a region
// pick, as cells under a title band. Hovering a cell previews its colour on the host's active
// button; a double-click or the context menu hands it to the host. The list, the layout and
// the placement arithmetic live in the core (SurroundingColors and its functions).

#include <windows.h>

#include <span>
#include <string>

#include "core/app/settings.h"
#include "core/picking/color_around_wnd_model.h"
#include "win/platform/dialog_base.h"

namespace tintara {

// What the window asks of the window that owns it.
class IColorAroundHost {
 public:
  // The hovered cell's colour on the active get-colour button, without a history entry.
  virtual void PreviewAroundColor(ColorValue color) = 0;
  // The pointer left the cells: the active button shows the current colour again.
  virtual void EndAroundPreview() = 0;
  // A double-click or "设为主窗口当前颜色": the colour becomes the current colour.
  virtual void TakeAroundColor(ColorValue color) = 0;
  // The selection colour of the drawn menus.
  virtual ColorValue MenuHighlight() const = 0;

 protected:
  ~IColorAroundHost() = default;
};

class CColorAroundWnd : public CDialogBase {
 public:
  CColorAroundWnd(const Settings& settings, IColorAroundHost& host);

  // Creates the window hidden, owned by `owner`, which it docks beside.
  bool Create(HWND owner);

  // One picking step: samples the pattern of GetAroundColor around `pointer` from `block` (a
  // copy of the screen around it; see AroundRadius) on `screen`, the monitor that holds the
  // pointer, and adds what it finds unless `keep` (the end of a pick adds nothing). Then lays
  // out and repaints. Nothing at all while GetAroundColor is 0 or the window does not exist.
  void SampleSurroundings(const PixelBlock& block, ScreenPoint pointer, const ScreenRect& screen,
                          bool keep);
  // Appends the colours not yet held (at most 100 stay, the oldest go); call LayOut after.
  void AddColors(std::span<const ColorValue> colors);
  // The title shows "X=%d,Y=%d".
  void SetPositionText(ScreenPoint pointer);
  // Shown without taking the activation, docked beside the owner and following it.
  void ShowNoActivate();
  void Hide();
  bool IsVisible() const;
  // Resizes the window to its cells (without moving or activating it) and repaints.
  void LayOut();
  // While the owner picks, the window keeps out of the pointer's way instead of docking.
  void SetMainWindowPicking(bool picking);

 private:
  INT_PTR HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;
  INT_PTR OnPaint();
  INT_PTR OnMouseMove(ScreenPoint point);
  INT_PTR OnLeftButtonDown(ScreenPoint point);
  INT_PTR OnDoubleClick(ScreenPoint point);
  INT_PTR OnRightButtonUp(ScreenPoint point);
  INT_PTR OnTimer(UINT_PTR id);
  void OnFollowTimer();
  void OnHoverTimer();
  void StopHoverTracking();
  void ShowContextMenu(ScreenPoint point, ColorValue color);
  void Draw(HDC dc, const RECT& client) const;
  void Repaint() const;
  void SetTitle(std::string title);
  ScreenRect OwnerRect() const;

  const Settings& settings_;
  IColorAroundHost& host_;
  SurroundingColors colors_;
  AroundLayout layout_;
  std::string title_;
  ColorValue selected_ = 0;
  bool following_ = false;
  bool hoverTracking_ = false;
  bool ownerPicking_ = false;
};

}  // namespace tintara
