#include "win/collection/collection_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <string_view>

#include "core/collection/collection_window_model.h"
#include "core/collection/palette_transfer.h"
#include "resources/resource.h"
#include "win/platform/text.h"
#include "win/controls/control_tooltips.h"
#include "win/controls/scheme_menu.h"
#include "win/collection/select_group_dialog.h"
#include "win/platform/common_dialogs.h"
#include "win/platform/user_message_box.h"

namespace tintara {
namespace {

// Posted by a finished rename: the list is filled again in the collection's order once the
// list view is done with its edit.
constexpr UINT kRefillGroups = WM_APP + 1;

constexpr COLORREF kSelectedCellOutline = RGB(85, 85, 85);
constexpr UINT kTooltipDelayMs = 500;

// The menus' commands (TrackPopupMenu returns them; they never reach a window).
enum MenuCommand : UINT {
  kSetDefaultGroup = 1,
  kAddGroup,
  kDeleteGroup,
  kTakeColor,
  kInvertSelection,
  kDeleteColors,
  kUndoDelete,
  kMoveColors,
};

constexpr ControlTooltip kTooltips[] = {
    {IDC_COLLECTION_GROUPS, "颜色分组列表，选中、单击编辑颜色分组名称。"},
    {IDC_COLLECTION_ADD, "添加一个新的颜色分组。"},
    {IDC_COLLECTION_DELETE, "删除选定的颜色分组。"},
    {IDC_COLLECTION_WIDTH, "输入合适的右边颜色按钮的宽度。"},
    {IDC_COLLECTION_HEIGHT, "输入合适的右边颜色按钮的高度。"},
    {IDC_COLLECTION_APPLY, "保存并应用新的右边颜色按钮样式。"},
    {IDC_COLLECTION_DEFAULT, "还原默认的右边颜色按钮样式。"},
};

constexpr std::string_view kExportGroupTitle = "导出颜色分组为调色板";
constexpr std::string_view kExportAllTitle = "导出全部颜色分组为调色板";
constexpr std::string_view kImportTitle = "从调色板文件导入颜色分组";
// The name the save dialog offers for the whole collection.
constexpr std::wstring_view kWholeCollectionFileName = L"颜色收藏夹";

// An item of a pop-up menu; command 0 is a separator.
struct MenuItem {
  UINT command;
  std::string_view text;
  bool enabled;
};

constexpr MenuItem kSeparator{0, {}, true};

// Every item of the window's menus has this size.
constexpr scheme_menu::ItemSize kMenuItemSize = {130, 22};

// A pop-up menu at a screen point, drawn in the scheme's colours; the chosen command, 0 when
// none.
UINT TrackMenu(HWND owner, POINT screen, ColorValue highlight,
               std::initializer_list<MenuItem> items) {
  const HMENU menu = CreatePopupMenu();
  if (!menu) return 0;
  for (const MenuItem& item : items) {
    if (item.command == 0) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    AppendMenuW(menu, MF_STRING | (item.enabled ? MF_ENABLED : MF_GRAYED), item.command,
                ToWide(item.text).c_str());
  }
  // A pop-up menu closes on a click elsewhere only when its window is in the foreground.
  SetForegroundWindow(owner);
  UINT chosen = 0;
  {
    const CSchemeMenu drawing(menu, highlight, false, {}, kMenuItemSize);
    chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_RIGHTBUTTON,
                       screen.x, screen.y, 0, owner, nullptr));
  }
  DestroyMenu(menu);
  return chosen;
}

// A group name as a file name: the characters a file name cannot hold become '_'.
std::wstring FileNameOf(std::string_view group) {
  std::wstring name = ToWide(group);
  for (wchar_t& c : name) {
    if (c < L' ' || std::wstring_view(L"\\/:*?\"<>|").find(c) != std::wstring_view::npos) c = L'_';
  }
  return name;
}

POINT PointerPosition() {
  POINT point{};
  GetCursorPos(&point);
  return point;
}

}  // namespace

CCollectionWindow::CCollectionWindow(Settings& settings, ColorCollection& collection,
                                     ICollectionHost& host)
    : CDialogBase(IDD_COLLECTION),
      settings_(settings),
      collection_(collection),
      host_(host),
      operations_(collection, settings.DefaultAddToColorType, *this) {}

void CCollectionWindow::Show(HWND owner) {
  if (!Create(owner)) return;
  FillGroupList();
  grid_.SetColors(CurrentColors());
  ShowWindow(Handle(), SW_SHOW);
  SetForegroundWindow(Handle());
}

void CCollectionWindow::Close() {
  if (!Handle()) return;
  EndDialog(IDCANCEL);
  Destroy();
}

void CCollectionWindow::Hide() {
  ShowWindow(Handle(), SW_HIDE);
  host_.CollectionWindowHidden();
}

INT_PTR CCollectionWindow::HandleMessage(UINT message, WPARAM wp, LPARAM lp) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog();
    case WM_COMMAND: return OnCommand(LOWORD(wp));
    case WM_NOTIFY: return OnNotify(*reinterpret_cast<const NMHDR*>(lp), lp);
    case WM_CONTEXTMENU: return OnContextMenu(reinterpret_cast<HWND>(wp), lp);
    case WM_MEASUREITEM: return ReflectMeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lp));
    case WM_DRAWITEM: return ReflectDrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
    case WM_CLOSE: Hide(); return TRUE;
    case kRefillGroups: FillGroupList(); return TRUE;
  }
  return FALSE;
}

INT_PTR CCollectionWindow::OnInitDialog() {
  SetIcons(IDI_TINTARA);
  groups_.Attach(Handle(), IDC_COLLECTION_GROUPS);
  grid_.Attach(Handle(), IDC_COLLECTION_GRID);
  grid_.SetSelectedOutline(kSelectedCellOutline);
  grid_.Model().SetCellSize(settings_.ColorCollectorBtnWidth, settings_.ColorCollectorBtnHeight);
  SetDlgItemInt(Handle(), IDC_COLLECTION_WIDTH, static_cast<UINT>(grid_.Model().CellWidth()),
                FALSE);
  SetDlgItemInt(Handle(), IDC_COLLECTION_HEIGHT, static_cast<UINT>(grid_.Model().CellHeight()),
                FALSE);
  drawn_.Attach(Handle());
  CreateControlTooltips(Handle(), kTooltips, kTooltipDelayMs);
  // The first group in the collection's order is the one shown first.
  const std::vector<std::string> names = collection_.Names();
  current_ = names.empty() ? std::string() : names.front();
  return TRUE;
}

INT_PTR CCollectionWindow::OnCommand(UINT id) {
  switch (id) {
    case IDCANCEL: Hide(); return TRUE;  // Esc
    case IDOK: return TRUE;              // Enter closes nothing
    case IDC_COLLECTION_ADD: AddGroup(); return TRUE;
    case IDC_COLLECTION_DELETE: DeleteGroup(); return TRUE;
    case IDC_COLLECTION_APPLY: ApplyCellSize(); return TRUE;
    case IDC_COLLECTION_DEFAULT: PutDefaultCellSize(); return TRUE;
    case ID_COLLECTION_EXPORT_GROUP: ExportPalette(current_); return TRUE;
    case ID_COLLECTION_EXPORT_ALL: ExportPalette(std::nullopt); return TRUE;
    case ID_COLLECTION_IMPORT_PALETTE: ImportPalette(); return TRUE;
  }
  return FALSE;
}

INT_PTR CCollectionWindow::OnNotify(const NMHDR& header, LPARAM lp) {
  if (header.hwndFrom != groups_.Handle()) return FALSE;
  switch (header.code) {
    case NM_CLICK: SwitchToClickedRow(); return TRUE;
    case NM_RCLICK: OnGroupRightClick(); return TRUE;
    case LVN_BEGINLABELEDITW:
      return OnBeginRename(reinterpret_cast<const NMLVDISPINFOW*>(lp)->item.iItem);
    case LVN_ENDLABELEDITW: {
      const LVITEMW& item = reinterpret_cast<const NMLVDISPINFOW*>(lp)->item;
      return OnEndRename(item.iItem, item.pszText);
    }
    case LVN_GETDISPINFOW:
      groups_.OnGetDispInfo(reinterpret_cast<NMLVDISPINFOW*>(lp)->item);
      return TRUE;
    case LVN_ODFINDITEMW: {
      const NMLVFINDITEMW& find = *reinterpret_cast<const NMLVFINDITEMW*>(lp);
      return SetMessageResult(groups_.FindRow(find.lvfi, find.iStart));
    }
  }
  return FALSE;
}

INT_PTR CCollectionWindow::OnContextMenu(HWND source, LPARAM point) {
  if (source != grid_.Handle()) return FALSE;
  POINT at{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
  if (point == -1) {  // from the keyboard: at the grid's top left corner
    at = {0, 0};
    ClientToScreen(grid_.Handle(), &at);
  }
  ShowCellMenu(at);
  return TRUE;
}

// ---- The group list ----

void CCollectionWindow::FillGroupList() {
  if (!collection_.Contains(current_)) current_ = GroupAfterDeletion(collection_);
  groups_.Fill(collection_.Names(), current_);
}

std::vector<ColorValue> CCollectionWindow::CurrentColors() const {
  const ColorGroup* group = collection_.FindGroup(current_);
  return group ? group->Colors() : std::vector<ColorValue>{};
}

void CCollectionWindow::SwitchToGroup(const std::string& name) {
  if (name == current_) return;
  current_ = name;
  grid_.SetColors(CurrentColors());
}

void CCollectionWindow::SwitchToClickedRow() {
  // Only a click switches: moving the selection with the keys leaves the grid as it is.
  if (const std::optional<std::string> name = groups_.SelectedName()) SwitchToGroup(*name);
}

void CCollectionWindow::OnGroupRightClick() {
  const POINT pointer = PointerPosition();
  const int row = groups_.RowAt(pointer);
  const std::optional<std::string> name = groups_.NameAt(row);
  if (!name) return;
  groups_.Select(row);
  SwitchToGroup(*name);
  const UINT chosen = TrackMenu(Handle(), pointer, host_.MenuHighlight(),
                                {{kSetDefaultGroup, "设为默认颜色组(&D)",
                                  CanSetDefaultGroup(*name, settings_.DefaultAddToColorType)},
                                 {kAddGroup, "增加颜色分组(&A)", true},
                                 {kDeleteGroup, "删除颜色分组(&E)", true},
                                 kSeparator,
                                 {ID_COLLECTION_EXPORT_GROUP, "导出为调色板(&X)", true},
                                 {ID_COLLECTION_EXPORT_ALL, "导出全部分组(&L)", true},
                                 {ID_COLLECTION_IMPORT_PALETTE, "导入调色板(&I)", true}});
  switch (chosen) {
    case kSetDefaultGroup: operations_.SetDefaultAddTarget(current_); break;
    case kAddGroup: AddGroup(); break;
    case kDeleteGroup: DeleteGroup(); break;
    default: OnCommand(chosen); break;
  }
}

INT_PTR CCollectionWindow::OnBeginRename(int row) {
  const std::optional<std::string> name = groups_.NameAt(row);
  const std::optional<UserMessage> refusal =
      name ? GroupOperations::CheckRenameAllowed(*name) : std::nullopt;
  if (refusal) Tell(*refusal);
  // TRUE keeps the edit from starting.
  return SetMessageResult(!name || refusal);
}

INT_PTR CCollectionWindow::OnEndRename(int row, const wchar_t* text) {
  const std::optional<std::string> old_name = groups_.NameAt(row);
  if (!text || !old_name) return SetMessageResult(FALSE);  // cancelled
  // A name whose bytes show as '?' and comes back as it was shown is that name, not '?'s.
  const std::string new_name = text == ToShownWide(*old_name) ? *old_name : ToGbk(text);
  if (const std::optional<UserMessage> refusal = operations_.RenameGroup(*old_name, new_name)) {
    Tell(*refusal);
    return SetMessageResult(FALSE);
  }
  if (current_ == *old_name) current_ = new_name;
  // The new name has its own place in the collection's order.
  PostMessageW(Handle(), kRefillGroups, 0, 0);
  return SetMessageResult(TRUE);
}

void CCollectionWindow::AddGroup() {
  if (const std::optional<UserMessage> refusal = operations_.AddNewGroup()) {
    Tell(*refusal);
    return;
  }
  FillGroupList();
}

void CCollectionWindow::DeleteGroup() {
  if (!operations_.DeleteGroup(current_)) return;
  current_ = GroupAfterDeletion(collection_);
  FillGroupList();
  grid_.SetColors(CurrentColors());
}

// ---- Palette exchange ----

void CCollectionWindow::ExportPalette(const std::optional<std::string>& group) {
  if (group && !collection_.Contains(*group)) return;
  DWORD filter = 1;
  const std::optional<std::wstring> path =
      ChooseFile(Handle(), FileDialogKind::kSave, group ? kExportGroupTitle : kExportAllTitle,
                 PaletteExportFilter(), ToWide(PaletteExtension(kPaletteFormats[0])),
                 group ? FileNameOf(*group) : std::wstring(kWholeCollectionFileName), &filter);
  if (!path) return;
  const fs::Path file(*path);
  const PaletteFormat format = ExportFormat(file, PaletteFormatAtFilter(filter));
  ShowTransferReport(Handle(), tintara::ExportPalette(file, format, collection_, group));
}

void CCollectionWindow::ImportPalette() {
  const std::optional<std::wstring> path = ChooseExistingFile(
      Handle(), kImportTitle, PaletteImportFilter(), ToWide(PaletteExtension(kPaletteFormats[0])));
  if (!path) return;
  const PaletteImport result = tintara::ImportPalette(fs::Path(*path), collection_);
  if (!result.added.empty()) {
    current_ = result.added.front();
    FillGroupList();
    grid_.SetColors(CurrentColors());
  }
  ShowTransferReport(Handle(), result.report);
}

// ---- The grid ----

void CCollectionWindow::ShowCellMenu(POINT screen) {
  const ColorItemGrid::MenuState state = grid_.Model().CellMenuState();
  const UINT chosen = TrackMenu(Handle(), screen, host_.MenuHighlight(),
                                {{kTakeColor, "返回首选颜色(&R)", state.takeColor},
                                 {kInvertSelection, "反向选中颜色(&I)", state.invert},
                                 {kDeleteColors, "删除选中颜色(&D)", state.takeColor},
                                 {kUndoDelete, "撤销删除颜色(&U)", state.undo},
                                 {kMoveColors, "移到其他分组(&M)", state.takeColor}});
  RunCellCommand(chosen);
}

void CCollectionWindow::RunCellCommand(UINT command) {
  ColorItemGrid& grid = grid_.Model();
  size_t changed = 0;
  switch (command) {
    case kTakeColor:
      if (const std::optional<ColorValue> color = grid.FirstSelectedColor()) {
        host_.TakeCollectionColor(*color);
        Hide();
      }
      return;
    case kInvertSelection:
      grid.InvertSelection();
      grid_.Repaint();
      return;
    case kDeleteColors:
      changed =
          operations_.DeleteSelectedColors(current_, grid.SelectedPositions(), grid.UndoList());
      break;
    case kUndoDelete: changed = operations_.UndoDeletedColors(current_, grid.UndoList()); break;
    case kMoveColors:
      changed = operations_.MoveSelectedColors(current_, grid.SelectedPositions(), grid.UndoList());
      break;
  }
  if (changed > 0) grid_.ReplaceColors(CurrentColors());
}

void CCollectionWindow::ApplyCellSize() {
  const CellSizeCheck check =
      CheckCellSize(GetText(Item(IDC_COLLECTION_WIDTH)), GetText(Item(IDC_COLLECTION_HEIGHT)));
  if (check.refusal) {
    Tell(*check.refusal);
    const int edit =
        check.field == CellSizeField::kWidth ? IDC_COLLECTION_WIDTH : IDC_COLLECTION_HEIGHT;
    SetDlgItemInt(Handle(), edit, static_cast<UINT>(check.corrected), FALSE);
    return;
  }
  settings_.ColorCollectorBtnWidth = check.width;
  settings_.ColorCollectorBtnHeight = check.height;
  grid_.SetCellSize(check.width, check.height);
}

void CCollectionWindow::PutDefaultCellSize() {
  const Settings defaults;
  SetDlgItemInt(Handle(), IDC_COLLECTION_WIDTH, static_cast<UINT>(defaults.ColorCollectorBtnWidth),
                FALSE);
  SetDlgItemInt(Handle(), IDC_COLLECTION_HEIGHT,
                static_cast<UINT>(defaults.ColorCollectorBtnHeight), FALSE);
}

// ---- Questions for the core's commands ----

void CCollectionWindow::Tell(const UserMessage& message) { ShowUserMessage(Handle(), message); }

bool CCollectionWindow::Ask(const UserMessage& message) {
  return ShowMessage(Handle(), message.text, static_cast<UINT>(message.title),
                     MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

std::optional<std::string> CCollectionWindow::ChooseGroup(const std::string& otherNames) {
  CSelectGroupDialog dialog(otherNames);
  return dialog.Run(Handle());
}

}  // namespace tintara
