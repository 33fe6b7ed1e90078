// What the display shows of the program's windows besides their contents: the caption's
// buttons are drawn with their symbols, not with the letters that stand for them in the
// symbol font.

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "driver/screenshot.h"
#include "tintara_session.h"
#include "tintara_texts.h"

namespace tintara::ui {
namespace {

// The close button's rectangle in window coordinates: the right-most caption button, inside
// the frame, two pixels in from the caption's top and right as the caption draws it.
RECT CloseButtonRect(HWND window) {
  RECT frame{}, client{};
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  const int width = frame.right - frame.left;
  const int border = (width - client.right) / 2;
  return {width - border - GetSystemMetrics(SM_CXSIZE), border + 2, width - border - 2,
          border + GetSystemMetrics(SM_CYSIZE) - 2};
}

// The dark pixels of the button's face: its symbol, without the button's 3-D edge.
struct Glyph {
  int width = 0;
  int height = 0;
  std::vector<bool> ink;
  bool At(int x, int y) const { return ink[static_cast<size_t>(y) * width + x]; }
};

Glyph GlyphOf(const Image& image, RECT button) {
  constexpr int kEdge = 2;
  // Darker than the face by this much, in the sum of the three channels: the symbol is drawn
  // in the button-text colour, smoothed at its edges.
  constexpr int kInkContrast = 180;
  Glyph glyph;
  glyph.width = button.right - button.left - 2 * kEdge;
  glyph.height = button.bottom - button.top - 2 * kEdge;
  if (glyph.width <= 0 || glyph.height <= 0) return {};
  std::vector<int> brightness;
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      const int ix = button.left + kEdge + x;
      const int iy = button.top + kEdge + y;
      int sum = 0;
      if (ix >= 0 && iy >= 0 && ix < image.width && iy < image.height) {
        const size_t at = (static_cast<size_t>(iy) * image.width + ix) * 3;
        sum = image.rgb[at] + image.rgb[at + 1] + image.rgb[at + 2];
      }
      brightness.push_back(sum);
    }
  }
  // Most of the face is face: the brightest pixels are as good a measure as any.
  const int face = *std::max_element(brightness.begin(), brightness.end());
  for (const int sum : brightness) glyph.ink.push_back(sum <= face - kInkContrast);
  return glyph;
}

std::string Picture(const Glyph& glyph) {
  std::string picture;
  for (int y = 0; y < glyph.height; ++y) {
    picture += "\n  ";
    for (int x = 0; x < glyph.width; ++x) picture += glyph.At(x, y) ? '#' : '.';
  }
  return picture;
}

// A cross: ink that reaches all four corners of its bounding box and the middle, and is its
// own mirror image. A letter ("r", what the caption shows without the symbol font) is
// neither; a round one ("0") leaves the corners empty.
bool IsCross(const Glyph& glyph) {
  int left = glyph.width, right = -1, top = glyph.height, bottom = -1, count = 0;
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      if (!glyph.At(x, y)) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
      ++count;
    }
  }
  constexpr int kSmallest = 4;
  if (right - left + 1 < kSmallest || bottom - top + 1 < kSmallest) return false;
  const auto inked_near = [&](int cx, int cy) {
    for (int y = std::max(top, cy - 1); y <= std::min(bottom, cy + 1); ++y) {
      for (int x = std::max(left, cx - 1); x <= std::min(right, cx + 1); ++x) {
        if (glyph.At(x, y)) return true;
      }
    }
    return false;
  };
  const bool corners = inked_near(left, top) && inked_near(right, top) &&
                       inked_near(left, bottom) && inked_near(right, bottom) &&
                       inked_near((left + right) / 2, (top + bottom) / 2);
  int mirrored = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) mirrored += glyph.At(x, y) && glyph.At(left + right - x, y);
  }
  constexpr double kSymmetric = 0.9;
  return corners && mirrored >= kSymmetric * count;
}

class DisplayTest : public TintaraTest {
 protected:
  void ExpectCrossOnCloseButton(HWND window, std::string_view label) {
    SCOPED_TRACE(std::string(label));
    Screenshot(window, label);
    const std::optional<Image> image = CaptureSettledWindow(window, kSettleTime, kDialogTimeout);
    ASSERT_TRUE(image.has_value()) << "no picture of the window";
    const Glyph glyph = GlyphOf(*image, CloseButtonRect(window));
    EXPECT_TRUE(IsCross(glyph)) << "the close button shows:" << Picture(glyph);
  }
};

TEST_F(DisplayTest, CloseButtonsShowACrossNotALetter) {
  AppUnderTest& app = NewApp();
  AppProcess& process = app.Start();
  ASSERT_TRUE(process.Started()) << "CreateProcess failed: " << process.StartError();

  // A message box and the main window: the two kinds of caption the program has now.
  HWND hint = WaitForMessageBox(process, kHintCaption);
  ASSERT_NE(hint, nullptr);
  ExpectCrossOnCloseButton(hint, "first-run-hint");
  AnswerMessageBox(hint, kFirstRunHint, IDOK, "first-run-hint-answered");
  HWND main_window = WaitForMainWindow(process);
  ASSERT_NE(main_window, nullptr);
  ExpectCrossOnCloseButton(main_window, "main-window");
  ASSERT_TRUE(ExitWithYes(process, main_window));
}

}  // namespace
}  // namespace tintara::ui
