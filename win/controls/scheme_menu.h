#pragma once
// A menu drawn by the program in the interface colour scheme: every item of a loaded menu (and
// of its sub-menus) becomes owner-drawn and points at a record of this object, which the
// owner window's WM_MEASUREITEM and WM_DRAWITEM reach as a CDrawnMenuItem. The object must
// outlive every showing of the menu; the menu itself stays the caller's. A caption's text after
// a tab is its shortcut, drawn right-aligned in a column of its own.

#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/color/color_value.h"
#include "core/controls/scheme_menu_layout.h"
#include "win/platform/drawn_menu_item.h"

namespace tintara {

class CSchemeMenu {
 public:
  // Icons for the items that have one: command, icon resource, icon resource when selected
  // (0 for none).
  struct ItemIcon {
    UINT command;
    UINT icon;
    UINT selected_icon;
  };

  // `bar`: the menu is a menu bar, its top items drawn as bar items. `item_size`, when given,
  // is the size of every item but the separators, whatever their text.
  CSchemeMenu(HMENU menu, ColorValue highlight, bool bar, const std::vector<ItemIcon>& icons = {},
              std::optional<scheme_menu::ItemSize> item_size = std::nullopt);
  ~CSchemeMenu() = default;
  CSchemeMenu(const CSchemeMenu&) = delete;
  CSchemeMenu& operator=(const CSchemeMenu&) = delete;

 private:
  struct Record final : CDrawnMenuItem {
    Record(const CSchemeMenu* menu, scheme_menu::ItemKind kind, std::wstring text,
           std::wstring shortcut, UINT command, UINT icon, UINT selected_icon)
        : menu(menu),
          kind(kind),
          text(std::move(text)),
          shortcut(std::move(shortcut)),
          command(command),
          icon(icon),
          selected_icon(selected_icon) {}
    void Measure(MEASUREITEMSTRUCT& item) const override;
    void Draw(const DRAWITEMSTRUCT& item) const override;

    const CSchemeMenu* menu;
    scheme_menu::ItemKind kind;
    std::wstring text;
    std::wstring shortcut;
    UINT command;
    UINT icon;
    UINT selected_icon;
  };

  void TakeOver(HMENU menu, bool top_of_bar, const std::vector<ItemIcon>& icons);
  void Draw(const Record& record, const DRAWITEMSTRUCT& item) const;

  ColorValue highlight_;
  std::optional<scheme_menu::ItemSize> item_size_;
  // Reserved once: the menu items hold pointers into it.
  std::vector<Record> records_;
};

}  // namespace tintara
