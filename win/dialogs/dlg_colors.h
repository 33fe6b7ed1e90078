#pragma once
// The palette dialog "调色器 - Huemira" (dialog 231): a modeless window the main window creates
// hidden at its set-up and destroys in its exit sequence. The user mixes a colour with the
// field, the bar and the thirteen component edits; "选定(&O)" hands it to the main window and
// hides the dialog, "取消(&C)" and the title bar's close only hide it.
//
// Two workers keep dragging smooth: ThreadProc_UpdateColorRectAndBarFunc renders the bar's and
// the field's pictures, ThreadProc_UpdateEditsValueFunc writes the thirteen texts. Each is a
// CoalescingWorker: a change asks for its jobs, and changes that come while a pass runs are
// done together in the next one. Neither ever waits for the dialog thread: they read copies
// taken under a lock and post what they made, so the dialog thread can stop and join them when
// its window goes.

#include <windows.h>

#include <array>
#include <functional>
#include <mutex>

#include "core/app/coalescing_worker.h"
#include "core/dialogs/dlg_colors_model.h"
#include "core/mainwnd/component_table.h"
#include "win/controls/color_bar.h"
#include "win/controls/color_field.h"
#include "win/controls/drawn_controls.h"
#include "win/platform/dialog_base.h"
#include "win/controls/integer_edit.h"
#include "win/controls/percentage_edit.h"

namespace tintara {

class CDlgColors : public CDialogBase {
 public:
  // What "选定(&O)" does with the mixed colour.
  using ColorChosen = std::function<void(ColorValue)>;

  // Posted by the edits worker: the thirteen texts are ready.
  static constexpr UINT kEditTextsReadyMessage = WM_APP + 41;

  CDlgColors();
  ~CDlgColors() override;

  // The window, hidden, owned by `owner`; the workers start with it.
  bool Create(HWND owner, ColorChosen chosen);

  // Before each showing: the starting and the current colour.
  void LoadColor(ColorValue color);
  bool IsShown() const { return Handle() && IsWindowVisible(Handle()); }
  void Show() const;
  void Hide() const;

 private:
  // Where a change came from: the control the user drags keeps its marker under the pointer.
  enum class ChangeSource { kOther, kBar, kField };

  INT_PTR HandleMessage(UINT message, WPARAM wp, LPARAM lp) override;
  INT_PTR OnInitDialog();
  INT_PTR OnDestroy();
  INT_PTR OnCommand(UINT id, UINT code);
  INT_PTR OnBar();
  INT_PTR OnField();
  INT_PTR OnIntegerEdit(HWND edit);
  INT_PTR OnPercentEdit(HWND edit);
  INT_PTR OnEditTextsReady();
  INT_PTR OnPaint();
  void AttachEdits();
  void Choose();

  // Hands the model's state to the bar and the field and asks the workers for `work`.
  void Apply(PaletteWork work, ChangeSource source = ChangeSource::kOther);
  RECT PreviewRect() const;
  void PaintPreview(HDC dc, const RECT& preview) const;

  void StartWorkers();
  void StopWorkers();
  // The workers' passes, on their threads.
  void ThreadProc_UpdateColorRectAndBarFunc(CoalescingWorker::Jobs pictures);
  void ThreadProc_UpdateEditsValueFunc();

  PaletteModel model_;
  ColorChosen chosen_;
  CColorBar bar_;
  CColorField field_;
  std::array<CIntegerEdit, kIntegerEditCount> integer_edits_;
  std::array<CPercentageEdit, kPercentageEditCount - 1> percentage_edits_;  // not the rate

  // Shared with the workers.
  std::mutex colour_lock_;
  CurrentColor shared_colour_;    // under colour_lock_: the colour the edits worker writes out
  PaletteEditTexts ready_texts_;  // under colour_lock_: what it wrote
  // The plain buttons, check boxes, combo boxes and edits.
  CDrawnControls drawn_;
  // Last, so that they are stopped before anything they use goes.
  CoalescingWorker pictures_worker_;
  CoalescingWorker edits_worker_;
};

}  // namespace tintara
