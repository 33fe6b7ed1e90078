// The collection window as a user meets it: opened by "收藏夹管理", the groups of a collection
// file listed in the collection's order, a rename refused with its message, colours deleted and
// brought back, colours moved to another group, the cell size corrected; the collection file
// written at the exit shows what the window did.

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "driver/controls.h"
#include "driver/gbk_text.h"
#include "driver/list_view.h"
#include "driver/screenshot.h"
#include "driver/wait.h"
#include "driver/window_search.h"
#include "tintara_session.h"
#include "tintara_texts.h"
#include "resources/resource.h"

namespace tintara::ui {
namespace {

constexpr std::string_view kWindowTitle = "颜色收藏夹 - Huemira";
constexpr std::string_view kSelectGroupTitle = "选择颜色分组";
constexpr std::string_view kQuestionCaption = "询问 - Huemira";
// The cells' default size and the strip above them.
constexpr int kCellWidth = 24;
constexpr int kCellHeight = 48;
constexpr int kCellTop = 11;
// How long a cell's picture must stay the same to count as painted.
constexpr std::chrono::milliseconds kOutlineSettle{100};

constexpr std::string_view kCollectionIni =
    "[Setting]\nIsFirstRun=0\nConfirmBeforeExit=0\nIsTopMost=0\nAutoBackupData=0\n";

// The colour of a pixel of a picture.
COLORREF PixelOf(const Image& image, POINT at) {
  const size_t i = (static_cast<size_t>(at.y) * image.width + static_cast<size_t>(at.x)) * 3;
  return RGB(image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]);
}

// Colour i of a generated group: every position has a colour of its own.
COLORREF GeneratedColour(int i) { return RGB(i & 0xFF, (i >> 8) & 0xFF, 0x40); }

std::string GeneratedGroup(int count) {
  std::string line;
  char text[8];
  for (int i = 0; i < count; ++i) {
    const COLORREF colour = GeneratedColour(i);
    std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    if (i > 0) line += ' ';
    line += text;
  }
  return "[默认颜色组]\n" + line + "\n";
}

// The groups of a collection file in file order: name and colour line.
std::vector<std::pair<std::string, std::string>> GroupsOf(const std::string& file) {
  std::vector<std::pair<std::string, std::string>> groups;
  size_t at = 0;
  while (at < file.size()) {
    size_t end = file.find("\r\n", at);
    if (end == std::string::npos) end = file.size();
    const std::string line = file.substr(at, end - at);
    at = end + 2;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      groups.emplace_back(line.substr(1, line.size() - 2), "");
    } else if (!groups.empty()) {
      groups.back().second = line;
    }
  }
  return groups;
}

class CollectionTest : public TintaraTest {
 protected:
  // Starts the program with this collection file and opens the collection window.
  HWND Open(std::string_view collection) {
    if (StartProgram(kCollectionIni, {}, {{"Tintara.tcf", CrLf(collection)}}) == nullptr) {
      return nullptr;
    }
    EXPECT_TRUE(SendCommand(main_, ID_COLLECTION_WINDOW));
    window_ = WaitForValue(
        [&] {
          const HWND found = FindTopLevelWindow(kWindowTitle, process_->Id());
          return found != nullptr && IsWindowVisible(found) ? found : nullptr;
        },
        kDialogTimeout);
    EXPECT_NE(window_, nullptr) << "no collection window";
    return window_;
  }

  // Ends the program and returns the groups of the collection file it wrote.
  std::vector<std::pair<std::string, std::string>> ExitAndReadGroups() {
    EXPECT_TRUE(PostSystemClose(main_));
    EXPECT_TRUE(process_->WaitForExit(kExitTimeout)) << "the program did not end";
    return GroupsOf(app_->Read("Tintara.tcf").value_or(""));
  }

  HWND Grid() const { return Control(window_, IDC_COLLECTION_GRID); }
  HWND Groups() const { return Control(window_, IDC_COLLECTION_GROUPS); }

  // The middle of cell k of the first row, in the grid's client coordinates.
  static POINT CellCentre(int k) {
    return {k * kCellWidth + kCellWidth / 2, kCellTop + kCellHeight / 2};
  }

  // A left click on cell k, once the window has the foreground, and until the cell's outline
  // shows the click: a second click sent before the first is handled may be taken with it.
  void ClickCell(int k) {
    SetForegroundWindow(window_);
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == window_; }, kDialogTimeout));
    const POINT outline{k * kCellWidth, kCellTop};
    const std::optional<COLORREF> before =
        SettledClientPixel(Grid(), outline, kOutlineSettle, kDialogTimeout);
    EXPECT_TRUE(ClickAt(Grid(), CellCentre(k)));
    EXPECT_TRUE(WaitFor(
        [&] {
          return SettledClientPixel(Grid(), outline, kOutlineSettle, kDialogTimeout) != before;
        },
        kDialogTimeout))
        << "cell " << k << " did not take the click";
  }

  // Right-clicks cell k and picks the cell menu item with this mnemonic.
  void ChooseFromCellMenu(int k, WORD mnemonic) {
    POINT at = CellCentre(k);
    ClientToScreen(Grid(), &at);
    EXPECT_TRUE(MoveMouseTo(at));
    EXPECT_TRUE(RightClick());
    const HWND menu = WaitForValue(
        [&]() -> HWND {
          for (HWND window : TopLevelWindows(process_->Id())) {
            if (ClassName(window) == L"#32768" && IsWindowVisible(window)) return window;
          }
          return nullptr;
        },
        kDialogTimeout);
    ASSERT_NE(menu, nullptr) << "no cell menu";
    EXPECT_TRUE(SendKeys(mnemonic));
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(menu); }, kDialogTimeout));
  }

  void AnswerBox(std::string_view caption, std::string_view text, int button,
                 std::string_view label) {
    const HWND box = WaitForMessageBox(*process_, caption);
    ASSERT_NE(box, nullptr);
    AnswerMessageBox(box, text, button, label);
  }

  HWND window_ = nullptr;
};

TEST_F(CollectionTest, RenameIsRefusedForTheDefaultGroupAndForBrackets) {
  ASSERT_NE(Open("[常用色]\n#112233\n[默认颜色组]\n#FF0000 #00FF00\n"), nullptr);
  // The collection's order: "默认颜色组" falls in bucket 1, "常用色" in bucket 7.
  ASSERT_EQ(ListViewTexts(Groups()), (std::vector<std::string>{"默认颜色组", "常用色"}));
  Screenshot(window_, "opened");

  ASSERT_TRUE(PostMessageW(Groups(), LVM_EDITLABELW, 0, 0));
  AnswerBox(kErrorCaption, "对不起，不允许修改默认颜色分组的名称（默认颜色组）！", IDOK,
            "default-group-refused");

  ASSERT_TRUE(PostMessageW(Groups(), LVM_EDITLABELW, 1, 0));
  const HWND edit = WaitForValue(
      [&] { return FindWindowExW(Groups(), nullptr, L"Edit", nullptr); }, kDialogTimeout);
  ASSERT_NE(edit, nullptr) << "no label edit";
  ASSERT_TRUE(SetWindowTextGbk(edit, "[x]"));
  ASSERT_TRUE(PostKey(edit, VK_RETURN));
  AnswerBox(kErrorCaption, "对不起，颜色分组名称不能包含[和]字符！", IDOK, "brackets-refused");
  EXPECT_TRUE(WaitFor([&] { return ListViewTexts(Groups()).size() == 2; }, kDialogTimeout));
  EXPECT_EQ(ListViewTexts(Groups()), (std::vector<std::string>{"默认颜色组", "常用色"}));

  const auto groups = ExitAndReadGroups();
  EXPECT_EQ(groups, (std::vector<std::pair<std::string, std::string>>{
                        {"默认颜色组", "#FF0000 #00FF00"}, {"常用色", "#112233"}}));
}

TEST_F(CollectionTest, DeleteThenUndoBringsTheColoursBackAtTheEndInReverse) {
  ASSERT_NE(Open("[默认颜色组]\n#010101 #020202 #030303 #040404 #050505\n"), nullptr);
  ClickCell(2);
  ClickCell(3);
  Screenshot(window_, "selected");
  ChooseFromCellMenu(3, 'D');
  AnswerBox(kQuestionCaption, "确认删除全部选中的颜色项吗？", IDYES, "delete-question");
  ChooseFromCellMenu(0, 'U');
  Screenshot(window_, "restored");
  const auto groups = ExitAndReadGroups();
  EXPECT_EQ(groups, (std::vector<std::pair<std::string, std::string>>{
                        {"默认颜色组", "#010101 #020202 #050505 #040404 #030303"}}));
}

TEST_F(CollectionTest, MoveTakesTheSelectedColoursToTheChosenGroup) {
  ASSERT_NE(Open("[默认颜色组]\n#010101 #020202 #030303\n[常用色]\n#0A0A0A\n"), nullptr);
  ClickCell(0);
  ClickCell(2);
  Screenshot(window_, "selected");
  ChooseFromCellMenu(2, 'M');
  const HWND chooser = WaitForValue(
      [&] { return FindTopLevelWindow(kSelectGroupTitle, process_->Id()); }, kDialogTimeout);
  ASSERT_NE(chooser, nullptr) << "no select-group dialog";
  Screenshot(chooser, "select-group");
  ASSERT_TRUE(PressButton(chooser, IDOK));
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(chooser); }, kDialogTimeout));
  const auto groups = ExitAndReadGroups();
  EXPECT_EQ(groups, (std::vector<std::pair<std::string, std::string>>{
                        {"默认颜色组", "#020202"}, {"常用色", "#0A0A0A #010101 #030303"}}));
}

TEST_F(CollectionTest, CellSizeOutsideItsRangeIsCorrectedAndAValidOneKept) {
  ASSERT_NE(Open("[默认颜色组]\n#010101\n"), nullptr);
  struct Case {
    std::string width, height;
    std::string message;
    int edit;
    std::string corrected;
  };
  const std::vector<Case> cases = {
      {"5", "48", "对不起，按钮的宽度只能在10-100之间，请输入合理的值！", IDC_COLLECTION_WIDTH, "10"},
      {"150", "48", "对不起，按钮的宽度只能在10-100之间，请输入合理的值！", IDC_COLLECTION_WIDTH, "100"},
      {"30", "7", "对不起，按钮的高度只能在10-100之间，请输入合理的值！", IDC_COLLECTION_HEIGHT, "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width + " x " + c.height);
    ASSERT_TRUE(SetWindowTextGbk(Control(window_, IDC_COLLECTION_WIDTH), c.width));
    ASSERT_TRUE(SetWindowTextGbk(Control(window_, IDC_COLLECTION_HEIGHT), c.height));
    ASSERT_TRUE(PressButton(window_, IDC_COLLECTION_APPLY));
    AnswerBox(kErrorCaption, c.message, IDOK, "size-refused-" + c.width + "x" + c.height);
    EXPECT_TRUE(WaitFor([&] { return WindowText(Control(window_, c.edit)) == c.corrected; },
                        kDialogTimeout))
        << WindowText(Control(window_, c.edit));
  }
  ASSERT_TRUE(SetWindowTextGbk(Control(window_, IDC_COLLECTION_WIDTH), "30"));
  ASSERT_TRUE(SetWindowTextGbk(Control(window_, IDC_COLLECTION_HEIGHT), "40"));
  ASSERT_TRUE(PressButton(window_, IDC_COLLECTION_APPLY));
  // "默认&E" only fills the edits: the applied size stays.
  ASSERT_TRUE(PressButton(window_, IDC_COLLECTION_DEFAULT));
  EXPECT_TRUE(WaitFor([&] { return WindowText(Control(window_, IDC_COLLECTION_WIDTH)) == "24"; },
                      kDialogTimeout));
  EXPECT_EQ(WindowText(Control(window_, IDC_COLLECTION_HEIGHT)), "48");
  ExitAndReadGroups();
  const IniDocument ini = ReadIni(*app_);
  EXPECT_EQ(ini.Value("Other", "ColorCollectorBtnWidth"), "30");
  EXPECT_EQ(ini.Value("Other", "ColorCollectorBtnHeight"), "40");
}

TEST_F(CollectionTest, ALargeGroupScrollsByPagesAndRowsWithItsArrows) {
  constexpr int kCount = 3000;
  ASSERT_NE(Open(GeneratedGroup(kCount)), nullptr);
  RECT client{};
  ASSERT_TRUE(GetClientRect(Grid(), &client));
  // The cells a row and a page hold: the last one takes the rest of the width or height.
  const int columns = std::max(1L, client.right / kCellWidth);
  const int rows = std::max(1L, (client.bottom - 2 * kCellTop) / kCellHeight);
  const int last_first_row = (kCount + columns - 1) / columns - rows;
  const POINT up_arrow{client.right / 2, 5};
  const POINT down_arrow{client.right / 2, client.bottom - 5};
  const COLORREF arrow = RGB(0, 0, 0);

  // A key sent to the grid, or a click on its top strip.
  constexpr WORD kNothing = 0;
  constexpr WORD kClickUp = 0xFFFF;
  struct Step {
    std::string name;
    WORD key;
    int first_row;
  };
  const std::vector<Step> steps = {
      {"shown", kNothing, 0},
      {"a page down", VK_NEXT, rows},
      {"a row down", VK_DOWN, rows + 1},
      {"to the end", VK_END, last_first_row},
      {"a click on the up arrow", kClickUp, last_first_row - 1},
      {"a page up", VK_PRIOR, last_first_row - 1 - rows},
      {"to the start", VK_HOME, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.key == kClickUp) {
      ASSERT_TRUE(ClickAt(Grid(), up_arrow));
    } else if (step.key != kNothing) {
      ASSERT_TRUE(PostKey(Grid(), step.key));
    }
    const COLORREF first = GeneratedColour(step.first_row * columns);
    std::optional<Image> image;
    EXPECT_TRUE(WaitFor(
        [&] {
          image = CaptureWindow(Grid());
          return image && PixelOf(*image, CellCentre(0)) == first;
        },
        kDialogTimeout))
        << "the first cell does not show colour " << step.first_row * columns;
    ASSERT_TRUE(image);
    EXPECT_EQ(PixelOf(*image, up_arrow) == arrow, step.first_row > 0);
    EXPECT_EQ(PixelOf(*image, down_arrow) == arrow, step.first_row < last_first_row);
    if (step.key == VK_END) Screenshot(window_, "last-page");
  }
}

}  // namespace
}  // namespace tintara::ui
