#pragma once
// The data of an owner-drawn menu item (MENUITEMINFO's dwItemData): the object that measures
// and draws it. The window bases hand a menu item's WM_MEASUREITEM and WM_DRAWITEM to it,
// whichever part of the program made the item owner-drawn.

#include <windows.h>

namespace tintara {

class CDrawnMenuItem {
 public:
  virtual void Measure(MEASUREITEMSTRUCT& item) const = 0;
  virtual void Draw(const DRAWITEMSTRUCT& item) const = 0;

  // The value for dwItemData.
  ULONG_PTR ItemData() const { return reinterpret_cast<ULONG_PTR>(this); }

  // The owner window's messages for menu items; false for an item that carries no object.
  static bool MeasureItem(MEASUREITEMSTRUCT& item);
  static bool DrawItem(const DRAWITEMSTRUCT& item);

 protected:
  CDrawnMenuItem() = default;
  ~CDrawnMenuItem() = default;
  CDrawnMenuItem(const CDrawnMenuItem&) = default;
  CDrawnMenuItem& operator=(const CDrawnMenuItem&) = default;
};

}  // namespace tintara
