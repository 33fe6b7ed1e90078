// The program's own look: the band across the top of the main window and its icon while
// minimised.

#include <windows.h>

#include <optional>
#include <string>

#include "driver/files.h"
#include "driver/paths.h"
#include "driver/screenshot.h"
#include "tintara_session.h"

namespace tintara::ui {
namespace {

constexpr std::chrono::milliseconds kQuiet{300};

class LookTest : public TintaraTest {};

// Left of the slider, in the top row and near the bottom: nothing covers either point.
constexpr POINT kTopPoint = {2, 1};
POINT LowPoint(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {2, client.bottom - 2};
}

bool Pale(COLORREF c) { return GetRValue(c) >= 190 && GetGValue(c) >= 190 && GetBValue(c) >= 190; }

TEST_F(LookTest, TheProgramsBandLiesAcrossTheTopUnlessTheUserHasAPicture) {
  ASSERT_NE(StartProgram(kQuietIni, "top-band"), nullptr);
  const std::optional<Image> client = CaptureSettledClient(main_, kQuiet, kDialogTimeout);
  ASSERT_TRUE(client.has_value());
  const COLORREF top = PixelAt(*client, kTopPoint);
  const COLORREF low = PixelAt(*client, LowPoint(main_));
  // The band's soft stripes over the scheme's deep blue at the left edge.
  EXPECT_TRUE(Pale(top)) << std::hex << top;
  EXPECT_TRUE(GetRValue(low) < 40 && GetBValue(low) > 200) << std::hex << low;
  ExitProgram();

  // A path relative to the working directory, where the picture is put.
  const std::string bmp = *ReadFileBytes(SamplePath(L"sample.bmp"));
  ASSERT_NE(StartProgram(std::string(kQuietIni) + "BackgroundPath=own.bmp\n", "own-picture",
                         {{"own.bmp", bmp}}),
            nullptr);
  const std::optional<Image> own = CaptureSettledClient(main_, kQuiet, kDialogTimeout);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(PixelAt(*own, kTopPoint), RGB(40, 90, 210)) << "the user's picture covers the band";
  ExitProgram();
}

}  // namespace
}  // namespace tintara::ui
