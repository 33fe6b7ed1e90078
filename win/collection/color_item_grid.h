#pragma once
// The collection window's grid of colour cells: a static of the dialog template, subclassed,
// that paints the page of ColorItemGrid (core) and hands it the clicks, keys and wheel turns.
// Only the cells of the page are drawn, so a group of any size paints as fast as a page. A
// right click that opens the cell menu is passed to the parent as WM_CONTEXTMENU.

#include <windows.h>

#include <vector>

#include "core/collection/color_item_grid.h"
#include "win/platform/control_base.h"

namespace tintara {

class CColorItemGrid : public CControlBase {
 public:
  // Takes over the dialog's static `id` and sizes the page to it.
  bool Attach(HWND dialog, int id);

  ColorItemGrid& Model() { return model_; }
  const ColorItemGrid& Model() const { return model_; }
  void SetSelectedOutline(COLORREF color) { selected_outline_ = color; }

  // A group given to the grid: back to the first row, the undo list emptied. Repaints.
  void SetColors(std::vector<ColorValue> colors);
  // The same group after a command changed it. Repaints.
  void ReplaceColors(std::vector<ColorValue> colors);
  void SetCellSize(int width, int height);
  // Shows what the model holds now, at once.
  void Repaint() const;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;
  LRESULT OnPaint();
  LRESULT OnSize(int width, int height);
  LRESULT OnLeftButtonDown(WPARAM keys, LPARAM point);
  LRESULT OnRightButtonUp(LPARAM point);
  LRESULT OnKeyDown(WPARAM key);
  LRESULT OnMouseWheel(int delta);
  // Repaints after a scroll that moved.
  void AfterScroll(bool moved) const;
  void Draw(HDC dc, const RECT& client) const;
  void DrawStrip(HDC dc, const PixelRect& strip, bool arrow, bool pointsUp) const;

  ColorItemGrid model_;
  COLORREF selected_outline_ = RGB(0, 0, 0);
  // Wheel turns below one notch, kept until they add up to one.
  int wheel_remainder_ = 0;
};

}  // namespace tintara
