// The contrast checker as a user meets it: "对比度检查" opens "对比度 - Huemira" on the test
// area's two colours; it follows a change of the current colour, "互换" swaps the test area's
// colours and "复制" puts the ratio and the marks on the clipboard.

#include <windows.h>

#include <string>
#include <string_view>

#include "driver/clipboard.h"
#include "driver/controls.h"
#include "driver/wait.h"
#include "driver/window_search.h"
#include "tintara_session.h"
#include "resources/resource.h"

namespace tintara::ui {
namespace {

constexpr std::string_view kWindowTitle = "对比度 - Huemira";

// The background follows the current colour; the text stays white.
constexpr std::string_view kContrastIni =
    "[Setting]\nIsFirstRun=0\nConfirmBeforeExit=0\n[Other]\nChangingTestTextColor=0\n"
    "TestColor=16777215\n";

class ContrastTest : public TintaraTest {
 protected:
  // The current colour, as "粘贴颜色" reads it from the clipboard.
  void PasteColour(std::string_view web) {
    ASSERT_TRUE(SetClipboardBytes(web));
    ASSERT_TRUE(SendCommand(main_, ID_PASTE_COLOR));
  }

  bool RatioLineBecomes(HWND window, std::string_view line) {
    return WaitFor([&] { return WindowText(Control(window, IDC_CONTRAST_RATIO)) == line; },
                   kDialogTimeout);
  }
};

TEST_F(ContrastTest, TheWindowFollowsTheTestAreaSwapsAndCopies) {
  ASSERT_NE(StartProgram(kContrastIni), nullptr);
  PasteColour("#777777");
  ASSERT_TRUE(PostCommand(main_, ID_CONTRAST_CHECKER));
  const HWND window = WaitForValue(
      [&] {
        const HWND found = FindTopLevelWindow(kWindowTitle, process_->Id());
        return found != nullptr && IsWindowVisible(found) ? found : nullptr;
      },
      kDialogTimeout);
  ASSERT_NE(window, nullptr) << "no contrast window";
  EXPECT_TRUE(RatioLineBecomes(window, "对比度：4.48:1（文字 #FFFFFF，背景 #777777）"))
      << WindowText(Control(window, IDC_CONTRAST_RATIO));
  EXPECT_EQ(WindowText(Control(window, IDC_CONTRAST_NORMAL)), "普通文字：AA 未通过，AAA 未通过");
  EXPECT_EQ(WindowText(Control(window, IDC_CONTRAST_LARGE)), "大号文字：AA 通过，AAA 未通过");
  Screenshot(window, "grey-on-white");

  PasteColour("#000000");
  EXPECT_TRUE(RatioLineBecomes(window, "对比度：21.00:1（文字 #FFFFFF，背景 #000000）"))
      << WindowText(Control(window, IDC_CONTRAST_RATIO));
  EXPECT_EQ(WindowText(Control(window, IDC_CONTRAST_NORMAL)), "普通文字：AA 通过，AAA 通过");

  ASSERT_TRUE(PressButton(window, IDC_CONTRAST_SWAP));
  EXPECT_TRUE(RatioLineBecomes(window, "对比度：21.00:1（文字 #000000，背景 #FFFFFF）"))
      << WindowText(Control(window, IDC_CONTRAST_RATIO));
  Screenshot(window, "swapped");

  ASSERT_TRUE(SetClipboardBytes("before"));
  ASSERT_TRUE(PressButton(window, IDC_CONTRAST_COPY));
  const std::string copied =
      "对比度：21.00:1（文字 #000000，背景 #FFFFFF）\r\n普通文字：AA 通过，AAA 通过\r\n"
      "大号文字：AA 通过，AAA 通过\r\n";
  EXPECT_TRUE(WaitFor([&] { return ReadClipboardBytes() == copied; }, kDialogTimeout))
      << ReadClipboardBytes().value_or("<none>");
  ExitProgram();
  // The swap reached the test area: its kept colour is the one that no longer follows.
  EXPECT_EQ(ReadIni(*app_).Value("Other", "TestColor"), "0");
}

}  // namespace
}  // namespace tintara::ui
