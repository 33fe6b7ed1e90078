#include "win/controls/scheme_menu.h"

#include <algorithm>

#include "win/controls/paint_tools.h"

namespace tintara {
namespace {

using scheme_menu::ItemKind;

// The platform's menu font, bold for the default item.
HFONT CreateMenuFont(bool bold) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  }
  if (bold) metrics.lfMenuFont.lfWeight = FW_BOLD;
  return CreateFontIndirectW(&metrics.lfMenuFont);
}

class CMenuFont {
 public:
  CMenuFont(HDC dc, bool bold) : dc_(dc), font_(CreateMenuFont(bold)) {
    old_ = SelectObject(dc, font_);
  }
  ~CMenuFont() {
    SelectObject(dc_, old_);
    DeleteObject(font_);
  }
  CMenuFont(const CMenuFont&) = delete;
  CMenuFont& operator=(const CMenuFont&) = delete;

 private:
  HDC dc_;
  HFONT font_;
  HGDIOBJ old_;
};

SIZE TextSize(HDC dc, const std::wstring& text) {
  RECT rect{};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, DT_CALCRECT | DT_SINGLELINE);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

bool IsDefaultItem(const DRAWITEMSTRUCT& item) {
  const HMENU menu = reinterpret_cast<HMENU>(item.hwndItem);
  return (item.itemState & ODS_DEFAULT) || GetMenuDefaultItem(menu, FALSE, 0) == item.itemID;
}

void DrawIcon16(HDC dc, UINT icon_id, PixelPoint at) {
  const HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(icon_id), IMAGE_ICON,
                                 scheme_menu::kIconSize, scheme_menu::kIconSize, LR_SHARED);
  if (icon) {
    DrawIconEx(dc, at.x, at.y, static_cast<HICON>(icon), scheme_menu::kIconSize,
               scheme_menu::kIconSize, 0, nullptr, DI_NORMAL);
  }
}

RECT ToRect(const PixelRect& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

CSchemeMenu::CSchemeMenu(HMENU menu, ColorValue highlight, bool bar,
                         const std::vector<ItemIcon>& icons,
                         std::optional<scheme_menu::ItemSize> item_size)
    : highlight_(highlight), item_size_(item_size) {
  records_.reserve(scheme_menu::kMaxItemRecords);
  TakeOver(menu, bar, icons);
}

void CSchemeMenu::TakeOver(HMENU menu, bool top_of_bar, const std::vector<ItemIcon>& icons) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    wchar_t text[256] = {};
    info.dwTypeData = text;
    info.cch = static_cast<UINT>(std::size(text) - 1);
    if (!GetMenuItemInfoW(menu, i, TRUE, &info)) continue;
    if (info.hSubMenu) TakeOver(info.hSubMenu, false, icons);
    // Past the cap the remaining items keep the system's drawing.
    if (records_.size() == records_.capacity()) continue;
    const ItemKind kind = (info.fType & MFT_SEPARATOR) ? ItemKind::kSeparator
                          : top_of_bar                 ? ItemKind::kBarItem
                                                       : ItemKind::kPopupItem;
    const auto icon = std::find_if(icons.begin(), icons.end(), [&](const ItemIcon& entry) {
      return entry.command == info.wID;
    });
    const std::wstring caption = text;
    const size_t tab = caption.find(L'\t');
    records_.emplace_back(this, kind, caption.substr(0, tab),
                          tab == std::wstring::npos ? std::wstring() : caption.substr(tab + 1),
                          info.wID, icon != icons.end() ? icon->icon : 0u,
                          icon != icons.end() ? icon->selected_icon : 0u);
    MENUITEMINFOW drawn{};
    drawn.cbSize = sizeof drawn;
    drawn.fMask = MIIM_FTYPE | MIIM_DATA;
    drawn.fType = info.fType | MFT_OWNERDRAW;
    drawn.dwItemData = records_.back().ItemData();
    SetMenuItemInfoW(menu, i, TRUE, &drawn);
  }
}

void CSchemeMenu::Record::Measure(MEASUREITEMSTRUCT& item) const {
  if (menu->item_size_ && kind != ItemKind::kSeparator) {
    item.itemWidth = static_cast<UINT>(menu->item_size_->width);
    item.itemHeight = static_cast<UINT>(menu->item_size_->height);
    return;
  }
  const HDC dc = GetDC(nullptr);
  SIZE text_size{};
  SIZE shortcut_size{};
  {
    // Measured bold, so the default item fits whichever it is.
    const CMenuFont font(dc, true);
    text_size = TextSize(dc, text);
    if (!shortcut.empty()) shortcut_size = TextSize(dc, shortcut);
  }
  ReleaseDC(nullptr, dc);
  const scheme_menu::ItemSize size =
      scheme_menu::MeasureItem(kind, text_size.cx, text_size.cy, shortcut_size.cx);
  item.itemWidth = static_cast<UINT>(size.width);
  item.itemHeight = static_cast<UINT>(size.height);
}

void CSchemeMenu::Record::Draw(const DRAWITEMSTRUCT& item) const { menu->Draw(*this, item); }

void CSchemeMenu::Draw(const Record& record, const DRAWITEMSTRUCT& item) const {
  const HDC dc = item.hDC;
  const PixelRect area{item.rcItem.left, item.rcItem.top, item.rcItem.right, item.rcItem.bottom};
  const bool selected = (item.itemState & (ODS_SELECTED | ODS_HOTLIGHT)) != 0;
  const bool greyed = (item.itemState & (ODS_GRAYED | ODS_DISABLED)) != 0;
  const scheme_menu::ItemParts parts =
      scheme_menu::LayoutItem(record.kind, area, selected, record.selected_icon != 0);
  FillSolid(dc, item.rcItem, ToColorRef(scheme_menu::kTextBackground));
  if (record.kind != ItemKind::kBarItem) {
    FillSolid(dc, ToRect(parts.iconColumn), ToColorRef(scheme_menu::kIconColumnBackground));
  }
  if (record.kind == ItemKind::kSeparator) {
    FillSolid(dc, ToRect(parts.separator), ToColorRef(scheme_menu::kSeparatorLine));
    return;
  }
  if (selected && !greyed) {
    FillSolid(dc, ToRect(parts.highlight), ToColorRef(highlight_));
    const COLORREF frame = ToColorRef(scheme_menu::kSelectionFrame);
    DrawBevel(dc, ToRect(parts.highlight), frame, frame);
  }
  const UINT icon = selected && record.selected_icon ? record.selected_icon : record.icon;
  if (icon) {
    DrawIcon16(dc, icon, parts.icon);
  } else if (item.itemState & ODS_CHECKED) {
    // A check mark where the icon would be.
    const RECT box{parts.icon.x, parts.icon.y, parts.icon.x + scheme_menu::kIconSize,
                   parts.icon.y + scheme_menu::kIconSize};
    const CMenuFont font(dc, true);
    DrawCaption(dc, L"\x221A", box, RGB(0, 0, 0), false, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  const CMenuFont font(dc, IsDefaultItem(item));
  const UINT format = DT_SINGLELINE | DT_VCENTER |
                      (record.kind == ItemKind::kBarItem ? DT_CENTER : DT_LEFT) |
                      ((item.itemState & ODS_NOACCEL) ? DT_HIDEPREFIX : 0);
  const COLORREF ink = greyed ? ToColorRef(scheme_menu::kGreyedText) : RGB(0, 0, 0);
  DrawCaption(dc, record.text, ToRect(parts.text), ink, false, format);
  if (!record.shortcut.empty()) {
    DrawCaption(dc, record.shortcut, ToRect(parts.text), ink, false, format | DT_RIGHT);
  }
}

}  // namespace tintara
