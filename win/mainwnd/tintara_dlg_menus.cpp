// The main window's menus (the context menu, the menu bar and its group menu) and the commands
// of theirs that work on files and links: export, import, the dated backup, mail and web.

#include "win/mainwnd/tintara_dlg.h"

#include "core/app/backup.h"
#include "core/collection/collection_transfer.h"
#include "core/controls/context_menu_side.h"
#include "core/controls/scheme_menu_layout.h"
#include "core/mainwnd/color_scheme_list.h"
#include "core/mainwnd/main_commands.h"
#include "resources/resource.h"
#include "win/platform/open_link.h"
#include "win/platform/text.h"
#include "win/platform/user_message_box.h"
#include "win/mainwnd/window_geometry.h"
#include "win/platform/common_dialogs.h"

namespace tintara {
namespace {

// The ids the core's command table names are the resources' own.
static_assert(
    main_commands::kUpgrade == ID_UPGRADE && main_commands::kExit == ID_EXIT &&
    main_commands::kChooseColor == ID_CHOOSE_COLOR && main_commands::kAbout == ID_ABOUT &&
    main_commands::kUndoColor == ID_UNDO_COLOR && main_commands::kRedoColor == ID_REDO_COLOR &&
    main_commands::kAlwaysOnTop == ID_ALWAYS_ON_TOP && main_commands::kUserGuide == ID_USER_GUIDE &&
    main_commands::kSettings == ID_SETTINGS &&
    main_commands::kAdvancedInterface == ID_ADVANCED_INTERFACE &&
    main_commands::kTrayShowMainWindow == ID_TRAY_SHOW_MAIN_WINDOW &&
    main_commands::kRecommend == ID_RECOMMEND && main_commands::kTrayExit == ID_TRAY_EXIT &&
    main_commands::kMailAuthor == ID_MAIL_AUTHOR && main_commands::kSaveColor == ID_SAVE_COLOR &&
    main_commands::kCopyColor == ID_COPY_COLOR && main_commands::kPasteColor == ID_PASTE_COLOR &&
    main_commands::kTraySettings == ID_TRAY_SETTINGS &&
    main_commands::kWebSafeColor == ID_WEB_SAFE_COLOR &&
    main_commands::kPrintColor == ID_PRINT_COLOR && main_commands::kPalette == ID_PALETTE &&
    main_commands::kSetUpperColor == ID_SET_UPPER_COLOR &&
    main_commands::kSetLowerColor == ID_SET_LOWER_COLOR &&
    main_commands::kInverseOverlay == ID_INVERSE_OVERLAY &&
    main_commands::kExportCollection == ID_EXPORT_COLLECTION &&
    main_commands::kImportCollection == ID_IMPORT_COLLECTION &&
    main_commands::kInvertColor == ID_INVERT_COLOR &&
    main_commands::kCollectionWindow == ID_COLLECTION_WINDOW &&
    main_commands::kCommonColors == ID_COMMON_COLORS &&
    main_commands::kContrastChecker == ID_CONTRAST_CHECKER &&
    main_commands::kAddToCollection == ID_ADD_TO_COLLECTION &&
    main_commands::kShowMainMenu == ID_SHOW_MAIN_MENU &&
    main_commands::kDefaultGroup == ID_DEFAULT_GROUP && main_commands::kBackup == ID_BACKUP &&
    main_commands::kRegionPick == ID_REGION_PICK &&
    main_commands::kShowAroundWindow == ID_SHOW_AROUND_WINDOW &&
    main_commands::kMinimize == ID_MINIMIZE && main_commands::kSystemAbout == IDM_ABOUTBOX &&
    main_commands::kFirstGroupCommand == ID_GROUP_FIRST);

constexpr std::string_view kCollectionFilter =
    "Huemira颜色收藏夹文件(*.tcf)|*.tcf|所有文件(*.*)|*.*|";
constexpr std::string_view kExportTitle = "导出颜色收藏夹的颜色信息";
constexpr std::string_view kImportTitle = "导入颜色信息到颜色收藏夹";

LocalDate Today() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay};
}

// The file dialog's choice: the path as the system names it, nullopt on Cancel.
std::optional<fs::Path> ChooseCollectionFile(HWND owner, bool save, const fs::Path& proposed) {
  const std::optional<std::wstring> chosen =
      ChooseFile(owner, save ? FileDialogKind::kSave : FileDialogKind::kOpen,
                 save ? kExportTitle : kImportTitle, kCollectionFilter, L"tcf", proposed.native());
  if (!chosen) return std::nullopt;
  return fs::Path(*chosen);
}

}  // namespace

ColorValue CTintaraDlg::MenuHighlight() const {
  const ColorScheme& scheme = SchemeAt(app_.ColorSchemes(), settings_.ColorStyleSetting);
  return scheme_menu::HighlightColor(scheme.first, scheme.second);
}

void CTintaraDlg::BuildMenuBar() {
  menus_.BuildMenuBar(app_.GetCollection(), settings_, MenuHighlight());
}

void CTintaraDlg::RebuildMenuBar() {
  // The bar is let go before it is built again.
  SetMenu(Handle(), nullptr);
  BuildMenuBar();
  if (settings_.ShowMainMenu) SetMenu(Handle(), menus_.MenuBar());
}

INT_PTR CTintaraDlg::OnContextMenu(LPARAM screen_point) {
  POINT point{static_cast<short>(LOWORD(screen_point)), static_cast<short>(HIWORD(screen_point))};
  RECT client{};
  GetClientRect(Handle(), &client);
  POINT in_client = point;
  // A menu key press comes as (-1, -1): the menu opens at the window's top-left corner then.
  if (point.x == -1 && point.y == -1) {
    point = {0, 0};
    ClientToScreen(Handle(), &point);
    in_client = {0, 0};
  } else {
    ScreenToClient(Handle(), &in_client);
  }
  if (!PtInRect(&client, in_client)) return FALSE;
  const CMainMenus::Choice choice = menus_.TrackContextMenu(
      Handle(), point, MenuOpensLeftOfPoint(in_client.x, client.right, kMainWindowMenuSide),
      app_.GetCollection(), settings_, MenuHighlight());
  if (choice.group) {
    MakeDefaultGroup(*choice.group);
  } else if (choice.command && !main_commands::IsGroupCommand(choice.command)) {
    OnMenuCommand(choice.command);
  }
  return TRUE;
}

void CTintaraDlg::MakeDefaultGroup(const std::string& name) {
  settings_.DefaultAddToColorType = name;
  menus_.CheckGroupInMenuBar(name);
}

void CTintaraDlg::ExportCollection() {
  const fs::Path proposed = CollectionPath(app_.Directory(), app_.ApplicationFileName());
  const std::optional<fs::Path> path = ChooseCollectionFile(Handle(), true, proposed);
  if (path) ShowTransferReport(Handle(), tintara::ExportCollection(*path, app_.GetCollection()));
}

void CTintaraDlg::ImportCollection() {
  const fs::Path proposed = CollectionPath(app_.Directory(), app_.ApplicationFileName());
  const std::optional<fs::Path> path = ChooseCollectionFile(Handle(), false, proposed);
  if (!path) return;
  const TransferReport report = tintara::ImportCollection(*path, app_.GetCollection());
  // The file may have brought groups of its own for the group menu.
  RebuildMenuBar();
  ShowTransferReport(Handle(), report);
}

void CTintaraDlg::RunBackup() {
  const BackupReport report =
      RunManualBackup(app_.Directory(), app_.ApplicationFileName(), Today(), [this] {
        SaveState();
        return app_.SaveSettingsAndCollection();
      });
  const bool failed = report.kind == BackupReport::Kind::kError;
  ShowMessage(Handle(), ToWide(report.text), LoadWideString(static_cast<UINT>(report.Title())),
              MB_OK | (failed ? MB_ICONERROR : MB_ICONINFORMATION));
}

void CTintaraDlg::OpenCommandLink(UINT id) {
  OpenLink(Handle(), ToWide(main_commands::LinkOf(id)));
}

}  // namespace tintara
