#include "win/platform/drawn_menu_item.h"

namespace tintara {

bool CDrawnMenuItem::MeasureItem(MEASUREITEMSTRUCT& item) {
  if (item.CtlType != ODT_MENU || !item.itemData) return false;
  reinterpret_cast<const CDrawnMenuItem*>(item.itemData)->Measure(item);
  return true;
}

bool CDrawnMenuItem::DrawItem(const DRAWITEMSTRUCT& item) {
  if (item.CtlType != ODT_MENU || !item.itemData) return false;
  reinterpret_cast<const CDrawnMenuItem*>(item.itemData)->Draw(item);
  return true;
}

}  // namespace tintara
