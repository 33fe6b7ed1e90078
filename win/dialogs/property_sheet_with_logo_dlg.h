#pragma once
// The settings sheet, "程序设置": the four pages over the settings in memory, the program's icon
// and an engraved logo in the strip beside the sheet's buttons. Run modally in a message loop
// of its own; whichever button closes it, the caller then applies the settings to its windows.
// Its own buttons are drawn as the pages' are.

#include <windows.h>

#include <array>
#include <functional>
#include <vector>

#include "core/app/settings.h"
#include "core/mainwnd/color_scheme_list.h"
#include "win/controls/drawn_controls.h"
#include "win/dialogs/dlgset_maintain_interface.h"
#include "win/dialogs/setdlg_page_color_format.h"
#include "win/dialogs/setdlg_page_general.h"
#include "win/dialogs/setdlg_page_get_color.h"

namespace tintara {

class CPropertySheetWithLogoDlg {
 public:
  // `active_page` is the page to start on; it holds the page last active when this returns.
  CPropertySheetWithLogoDlg(Settings& settings, std::vector<ColorScheme>& schemes,
                            std::function<bool()> register_hot_key, int& active_page);
  ~CPropertySheetWithLogoDlg();
  CPropertySheetWithLogoDlg(const CPropertySheetWithLogoDlg&) = delete;
  CPropertySheetWithLogoDlg& operator=(const CPropertySheetWithLogoDlg&) = delete;

  // Runs the sheet with `owner` disabled until it closes.
  void DoModal(HWND owner);

 private:
  static constexpr int kPageCount = 4;
  static constexpr UINT_PTR kLogoSubclassId = 1;

  std::array<CSettingsPage*, kPageCount> Pages();
  HWND Create(HWND owner);
  // A box for each page the sheet left out because it could not make it.
  void TellMissingPages();
  void RunMessageLoop();
  // Enter on the general page is swallowed, so it never closes the sheet from there.
  bool SwallowsKey(const MSG& message) const;
  static LRESULT CALLBACK LogoProc(HWND window, UINT message, WPARAM wp, LPARAM lp,
                                   UINT_PTR subclass_id, DWORD_PTR reference);
  void CreateLogoFont();
  void PaintLogo() const;

  CSetdlgPageGeneral general_;
  CSetdlgPageGetColor get_color_;
  CSetdlgPageColorFormat color_format_;
  CDlgsetMaintainInterface maintain_;
  int& active_page_;
  HWND sheet_ = nullptr;
  HFONT logo_font_ = nullptr;
  // OK, Cancel and Apply.
  CDrawnControls drawn_;
};

}  // namespace tintara
