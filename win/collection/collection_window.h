#pragma once
// "颜色收藏夹 - Huemira" (dialog 240): the modeless window in which the user manages the groups
// of the collection and the colours in them. The group list and the cell-size edits are on the
// left, the grid of the current group's colours on the right. The commands are the collection
// core's (GroupOperations, ColorItemGrid); this window asks its questions for them and keeps
// the list and the grid in line afterwards. Closing it only hides it.

#include <windows.h>

#include <optional>
#include <string>

#include "core/app/settings.h"
#include "core/collection/color_collection.h"
#include "core/collection/group_operations.h"
#include "win/collection/color_item_grid.h"
#include "win/collection/group_list.h"
#include "win/controls/drawn_controls.h"
#include "win/platform/dialog_base.h"

namespace tintara {

// What the window asks of the window that owns it.
class ICollectionHost {
 public:
  // "返回首选颜色": the colour becomes the current colour.
  virtual void TakeCollectionColor(ColorValue color) = 0;
  // The window has hidden: the groups may have changed.
  virtual void CollectionWindowHidden() = 0;
  // The selection colour of the drawn menus.
  virtual ColorValue MenuHighlight() const = 0;

 protected:
  ~ICollectionHost() = default;
};

class CCollectionWindow : public CDialogBase, private GroupDialogs {
 public:
  CCollectionWindow(Settings& settings, ColorCollection& collection, ICollectionHost& host);

  // Creates the window on first use, owned by `owner`; then shows it with the group list read
  // from the collection again and the grid at the top of the current group.
  void Show(HWND owner);
  // The exit sequence's end of the window (result 2), which then goes.
  void Close();

 private:
  INT_PTR HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;
  INT_PTR OnInitDialog();
  INT_PTR OnCommand(UINT id);
  INT_PTR OnNotify(const NMHDR& header, LPARAM lp);
  INT_PTR OnContextMenu(HWND source, LPARAM point);
  void Hide();

  // The group list.
  void FillGroupList();
  void SwitchToGroup(const std::string& name);
  void SwitchToClickedRow();
  void OnGroupRightClick();
  INT_PTR OnBeginRename(int row);
  INT_PTR OnEndRename(int row, const wchar_t* text);
  void AddGroup();
  void DeleteGroup();

  // Palette files of other tools: the group named `group` (the whole collection when nullopt)
  // written to one, or one read into new groups, the first of which the window then shows.
  void ExportPalette(const std::optional<std::string>& group);
  void ImportPalette();

  // The grid and its menu.
  void ShowCellMenu(POINT screen);
  void RunCellCommand(UINT command);
  void ApplyCellSize();
  void PutDefaultCellSize();
  std::vector<ColorValue> CurrentColors() const;

  // GroupDialogs, for the core's commands.
  void Tell(const UserMessage& message) override;
  bool Ask(const UserMessage& message) override;
  std::optional<std::string> ChooseGroup(const std::string& otherNames) override;

  Settings& settings_;
  ColorCollection& collection_;
  ICollectionHost& host_;
  GroupOperations operations_;
  CGroupList groups_;
  CColorItemGrid grid_;
  std::string current_;  // the group the grid shows
  // The plain buttons, check boxes, combo boxes and edits.
  CDrawnControls drawn_;
};

}  // namespace tintara
