#pragma once
// The base of the palette's colour bar and colour field: a static control that shows a picture
// rendered off the window, with a hollow marker circle over it. The picture may be rendered on
// another thread: it renders into a picture of its own and swaps it in under the lock, which
// painting takes only to copy the picture out. Nothing here makes the rendering thread wait for
// the window's thread: the repaint after a swap is posted.
//
// Dragging is the same for both: a press captures the mouse and shows the hand cursor
// (resource 140), the release or a lost capture ends the drag, and the arrow keys move the
// pointer by one pixel while dragging.

#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/color/color_value.h"
#include "core/controls/component_slider_model.h"
#include "core/controls/pixel_geometry.h"
#include "core/controls/pixel_image.h"
#include "win/controls/drag_control.h"

namespace tintara {

class CDrawnPictureControl : public CDragControl {
 public:
  // Posted by the rendering thread to the control itself: the new picture is in.
  static constexpr UINT kPictureReadyMessage = WM_APP + 40;

 protected:
  // The lock that guards the picture and whatever the derived class copies for its renderer.
  std::mutex& Lock() const { return lock_; }
  // Any thread: puts `fresh` in place of the shown picture (the old one comes back in
  // `fresh`, to be reused) and asks the window to repaint.
  void SwapPicture(PixelImage& fresh);
  PixelRect ClientRect() const;
  // Posts `message` to the parent, first parameter the control.
  void NotifyParent(UINT message) const;

  // What the derived class knows: the marker and the drag.
  virtual PixelRect MarkerRect() const = 0;
  virtual ColorValue MarkedColor() const = 0;
  virtual void OnClientResized(PixelRect client) = 0;
  virtual void OnPress(PixelPoint point) = 0;
  virtual void OnDrag(PixelPoint point) = 0;
  virtual void OnRelease(PixelPoint point) = 0;
  virtual bool Dragging() const = 0;
  virtual std::optional<PixelPoint> PointerAfterKey(PixelPoint pointer, ArrowKey key) const = 0;

 private:
  LRESULT OnPaint() override;
  void OnResized() override;
  LRESULT OnButtonDown(PixelPoint point) override;
  LRESULT OnMouseMove(PixelPoint point) override;
  LRESULT OnButtonUp(PixelPoint point) override;
  LRESULT OnCaptureChanged(HWND gainer) override;
  LRESULT OnKeyDown(WPARAM key, LPARAM lp) override;
  LRESULT OnSetCursor(WPARAM wp, LPARAM lp) override;
  LRESULT OnOtherMessage(UINT message, WPARAM wp, LPARAM lp) override;

  mutable std::mutex lock_;
  PixelImage picture_;
};

// A drawn picture control kept by a model of the core (ColorBarModel, ColorFieldModel): the
// model decides the marker and the drag, and `Render` draws the picture from the model's
// ImageRequest(). The window's thread publishes the request, the rendering thread renders a copy.
template <typename Model, auto Render>
class CModelPictureControl : public CDrawnPictureControl {
 public:
  using Request = std::decay_t<decltype(std::declval<Model>().ImageRequest())>;

  // Takes over the dialog's control `id` and renders its first picture at once.
  bool AttachPicture(HWND dialog, int id) {
    if (!Attach(dialog, id)) return false;
    model_.SetClientRect(ClientRect());
    Publish();
    RenderPicture();
    return true;
  }

  // Any thread (the palette's worker): renders the picture from the request published last.
  void RenderPicture() {
    Request request;
    {
      const std::lock_guard<std::mutex> guard(Lock());
      request = published_;
    }
    Render(request, spare_);
    SwapPicture(spare_);
  }

 protected:
  // After every change of the model that the picture shows.
  void Publish() {
    const std::lock_guard<std::mutex> guard(Lock());
    published_ = model_.ImageRequest();
  }

  PixelRect MarkerRect() const override { return model_.MarkerRect(); }
  ColorValue MarkedColor() const override { return model_.MarkedColor(); }
  void OnClientResized(PixelRect client) override {
    model_.SetClientRect(client);
    Publish();
  }
  // The models' notices are the numbers of the messages to post, 0 for none.
  void OnPress(PixelPoint point) override { Notify(model_.Press(point)); }
  void OnDrag(PixelPoint point) override { Notify(model_.Move(point)); }
  void OnRelease(PixelPoint point) override { Notify(model_.Release(point)); }
  bool Dragging() const override { return model_.Dragging(); }
  std::optional<PixelPoint> PointerAfterKey(PixelPoint pointer, ArrowKey key) const override {
    return model_.PointerAfterKey(pointer, key);
  }

  Model model_;  // the window's thread only

 private:
  template <typename Notice>
  void Notify(Notice notice) const {
    if (const auto message = static_cast<UINT>(notice)) NotifyParent(message);
  }

  Request published_;  // under Lock()
  PixelImage spare_;   // the renderer's own picture, swapped with the shown one
};

}  // namespace tintara
