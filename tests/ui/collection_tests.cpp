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
  // Starts the program with this collection file (and settings) and opens the collection
  // window.
  HWND Open(std::string_view collection, std::string_view ini = kCollectionIni,
            std::chrono::milliseconds timeout = kDialogTimeout) {
    if (StartProgram(ini, {}, {{"Tintara.tcf", CrLf(collection)}}) == nullptr) return nullptr;
    return ShowWindowOfCommand(timeout);
  }

  // "收藏夹管理" sent to the main window; the collection window once it shows.
  HWND ShowWindowOfCommand(std::chrono::milliseconds timeout = kDialogTimeout) {
    EXPECT_TRUE(SendCommand(main_, ID_COLLECTION_WINDOW));
    window_ = WaitForValue(
        [&] {
          const HWND found = FindTopLevelWindow(kWindowTitle, process_->Id());
          return found != nullptr && IsWindowVisible(found) ? found : nullptr;
        },
        timeout);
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
    ChooseFromMenuAt(at, mnemonic);
  }

  // Right-clicks a row of the group list and picks the group menu item with this mnemonic.
  void ChooseFromGroupMenu(int row, WORD mnemonic) {
    SetForegroundWindow(window_);
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == window_; }, kDialogTimeout));
    const std::optional<RECT> rect = ListViewRowRect(Groups(), row);
    ASSERT_TRUE(rect.has_value()) << "no row " << row;
    POINT at{(rect->left + rect->right) / 2, (rect->top + rect->bottom) / 2};
    ClientToScreen(Groups(), &at);
    ChooseFromMenuAt(at, mnemonic);
  }

  void ChooseFromMenuAt(POINT at, WORD mnemonic) {
    EXPECT_TRUE(MoveMouseTo(at));
    EXPECT_TRUE(RightClick());
    const HWND menu = ShownMenu();
    ASSERT_NE(menu, nullptr) << "no menu";
    EXPECT_TRUE(SendKeys(mnemonic));
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(menu); }, kDialogTimeout));
  }

  // The pop-up menu of the program once it shows.
  HWND ShownMenu() const {
    return WaitForValue(
        [&]() -> HWND {
          for (HWND window : TopLevelWindows(process_->Id())) {
            if (ClassName(window) == L"#32768" && IsWindowVisible(window)) return window;
          }
          return nullptr;
        },
        kDialogTimeout);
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
  const HWND edit = WaitForValue([&] { return FindWindowExW(Groups(), nullptr, L"Edit", nullptr); },
                                 kDialogTimeout);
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

// Both menus are drawn by the program, every item 130 x 22 pixels: the icon column and the text
// background of the drawn items in each row, and the selection frame around the item under
// the pointer, one pixel inside its 22 rows.
TEST_F(CollectionTest, BothMenusAreDrawnWithItemsOf130By22) {
  ASSERT_NE(Open("[默认颜色组]\n#010101 #020202 #030303\n"), nullptr);
  constexpr int kItemHeight = 22;
  constexpr COLORREF kIconColumn = RGB(226, 231, 242);
  constexpr COLORREF kTextBackground = RGB(255, 255, 252);
  constexpr COLORREF kSelectionFrame = RGB(130, 165, 204);
  constexpr int kSeparatorHeight = 5;
  struct Case {
    const char* name;
    HWND control;
    POINT at;  // client point of the control
    int items;
    int separator_after;  // the separator follows this many items; -1: none
  };
  const std::optional<RECT> row = ListViewRowRect(Groups(), 0);
  ASSERT_TRUE(row.has_value());
  const RECT first_row = *row;
  const Case cases[] = {
      {"cell", Grid(), CellCentre(0), 5, -1},
      {"group",
       Groups(),
       {(first_row.left + first_row.right) / 2, (first_row.top + first_row.bottom) / 2},
       6,
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetForegroundWindow(window_);
    POINT at = c.at;
    ClientToScreen(c.control, &at);
    ASSERT_TRUE(MoveMouseTo(at));
    ASSERT_TRUE(RightClick());
    const HWND menu = ShownMenu();
    ASSERT_NE(menu, nullptr) << "no menu";
    RECT client{};
    GetClientRect(menu, &client);
    // The items fill the menu but for the platform's margin, as much above as below them.
    const int separators = c.separator_after < 0 ? 0 : kSeparatorHeight;
    const int margin = client.bottom - c.items * kItemHeight - separators;
    EXPECT_TRUE(margin >= 0 && margin <= 8 && margin % 2 == 0) << client.bottom;
    const int top = margin / 2;
    const auto item_top = [&](int k) {
      return top + k * kItemHeight +
             (c.separator_after >= 0 && k >= c.separator_after ? separators : 0);
    };
    // The platform adds a little to an owner-drawn item's width; never less.
    EXPECT_GE(client.right, 130);
    EXPECT_LE(client.right, 130 + 40);
    // The pointer onto the last item: it is selected.
    const int last_top = item_top(c.items - 1);
    POINT last = {client.right / 2, last_top + kItemHeight / 2};
    ClientToScreen(menu, &last);
    ASSERT_TRUE(MoveMouseTo(last));
    const int middle = client.right / 2;
    ASSERT_TRUE(WaitFor(
        [&] {
          const std::optional<Image> image =
              CaptureSettledClient(menu, kOutlineSettle, kDialogTimeout);
          return image && PixelOf(*image, {middle, last_top + 1}) == kSelectionFrame;
        },
        kDialogTimeout))
        << "no selection frame at row " << last_top + 1;
    const std::optional<Image> image = CaptureSettledClient(menu, kOutlineSettle, kDialogTimeout);
    ASSERT_TRUE(image.has_value());
    Screenshot(menu, std::string(c.name) + "-menu");
    // The frame lies one pixel inside the item's 22 rows, and no further.
    EXPECT_NE(PixelOf(*image, {middle, last_top}), kSelectionFrame);
    EXPECT_EQ(PixelOf(*image, {middle, last_top + kItemHeight - 2}), kSelectionFrame);
    EXPECT_NE(PixelOf(*image, {middle, last_top + kItemHeight - 1}), kSelectionFrame);
    for (int k = 0; k + 1 < c.items; ++k) {
      const int y = item_top(k) + 2;
      EXPECT_EQ(PixelOf(*image, {top + 2, y}), kIconColumn) << "item " << k;
      EXPECT_EQ(PixelOf(*image, {client.right - top - 3, y}), kTextBackground) << "item " << k;
    }
    EXPECT_TRUE(SendKeys(VK_ESCAPE));
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(menu); }, kDialogTimeout));
  }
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
      {"5", "48", "对不起，按钮的宽度只能在10-100之间，请输入合理的值！", IDC_COLLECTION_WIDTH,
       "10"},
      {"150", "48", "对不起，按钮的宽度只能在10-100之间，请输入合理的值！", IDC_COLLECTION_WIDTH,
       "100"},
      {"30", "7", "对不起，按钮的高度只能在10-100之间，请输入合理的值！", IDC_COLLECTION_HEIGHT,
       "10"},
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

TEST_F(CollectionTest, ANameThatIsNotGbkShowsAsTheSystemShowsItAndKeepsItsBytes) {
  // 0xFF is no GBK byte and 0xFE 0xFD lies in the user-defined area: the code page maps both to
  // private-use characters that no font draws.
  const std::string odd = "\xFF\xFE\xFD";
  ASSERT_NE(Open("[" + odd + "]\n#010203\n[默认颜色组]\n#FF0000\n"), nullptr);
  const std::vector<std::string> rows = ListViewTexts(Groups());
  ASSERT_EQ(rows.size(), 2u);
  const int row = rows[0] == "默认颜色组" ? 1 : 0;
  EXPECT_EQ(ListViewRowText(Groups(), row), std::wstring(L"??"));
  Screenshot(window_, "odd-name");

  const std::optional<RECT> bounds = ListViewRowRect(Groups(), row);
  ASSERT_TRUE(bounds);
  ASSERT_TRUE(ClickAt(Groups(), {bounds->left + 10, (bounds->top + bounds->bottom) / 2}));
  // The grid shows the group's colour once the click has switched to it.
  EXPECT_TRUE(WaitFor(
      [&] {
        const std::optional<Image> image = CaptureWindow(Grid());
        return image && PixelOf(*image, CellCentre(0)) == RGB(1, 2, 3);
      },
      kDialogTimeout))
      << "the click did not switch to the group";
  ASSERT_TRUE(PressButton(window_, IDC_COLLECTION_DELETE));
  AnswerBox(kQuestionCaption, "确认删除选定的颜色组（??）吗？", IDNO, "delete-question");

  // The file keeps the name's bytes, in the collection's order as the list shows it.
  using Groups = std::vector<std::pair<std::string, std::string>>;
  const std::pair<std::string, std::string> odd_group{odd, "#010203"};
  const std::pair<std::string, std::string> default_group{"默认颜色组", "#FF0000"};
  EXPECT_EQ(ExitAndReadGroups(),
            (row == 0 ? Groups{odd_group, default_group} : Groups{default_group, odd_group}));
}

TEST_F(CollectionTest, TheReturnedColourGoesToTheMainWindowWhileTheCompactWindowIsShown) {
  // The compact window stands in for the main window while picking and stays after the pick.
  constexpr std::string_view kCompactIni =
      "[Setting]\nIsFirstRun=0\nConfirmBeforeExit=0\nIsTopMost=0\nAutoBackupData=0\n"
      "HideWindowWhenGetColor=1\nAutoMvCursorAfterGettingColor=0\n";
  ASSERT_NE(Open("[默认颜色组]\n#0A141E\n", kCompactIni), nullptr);
  // The pick begins at the top left, so that the compact window stays clear of this one.
  SetCursorPos(10, 10);
  SetForegroundWindow(main_);
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == main_; }, kDialogTimeout));
  const HWND compact = BeginCompactPickOnButton1();
  ASSERT_NE(compact, nullptr);
  ASSERT_TRUE(PostKey(compact, VK_RETURN));  // the pick ends; the window stays
  ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(main_); }, kDialogTimeout));
  const std::string before = Rgb();

  if (!IsWindowVisible(window_)) ShowWindowOfCommand();
  SetForegroundWindow(window_);
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == window_; }, kDialogTimeout));
  ClickCell(0);
  ChooseFromCellMenu(0, 'R');
  EXPECT_TRUE(WaitFor([&] { return Rgb() == "10,20,30"; }, kDialogTimeout))
      << Rgb() << " (before: " << before << ")";
  EXPECT_TRUE(IsWindowVisible(compact));
  ExitProgram();
}

TEST_F(CollectionTest, AHundredThousandGroupsOpenAtOnce) {
  constexpr int kGroups = 100000;
  std::string file = "[默认颜色组]\n#FF0000\n";
  char line[48];
  for (int i = 1; i < kGroups; ++i) {
    std::snprintf(line, sizeof line, "[组%06d]\n#%06X\n", i, i);
    file += line;
  }
  ASSERT_NE(StartProgram(kCollectionIni, {}, {{"Tintara.tcf", CrLf(file)}}), nullptr);
  // Each step is bounded generously: its time is printed, not judged.
  constexpr std::chrono::seconds kBound{60};
  auto step_start = std::chrono::steady_clock::now();
  const auto took = [&](const char* what) {
    const auto now = std::chrono::steady_clock::now();
    std::printf(
        "%d groups: %s in %lld ms\n", kGroups, what,
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(now - step_start).count()));
    step_start = now;
  };
  ASSERT_NE(ShowWindowOfCommand(kBound), nullptr);
  took("the collection window opened");
  EXPECT_EQ(ListViewRowCount(Groups()), kGroups);
  for (int row : {0, kGroups / 2, kGroups - 1}) {
    const std::optional<std::wstring> text = ListViewRowText(Groups(), row);
    ASSERT_TRUE(text) << row;
    EXPECT_TRUE(*text == L"默认颜色组" || (text->size() == 7 && text->front() == L'组'))
        << row << ": " << ToGbk(*text);
  }
  Screenshot(window_, "opened");
  step_start = std::chrono::steady_clock::now();
  ASSERT_TRUE(PostMessageW(window_, WM_CLOSE, 0, 0));
  ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(window_); }, kBound));
  took("it hid");
  ASSERT_TRUE(PostSystemClose(main_));
  ASSERT_TRUE(process_->WaitForExit(kBound)) << "the program did not end";
  took("the program ended");
  EXPECT_EQ(GroupsOf(app_->Read("Tintara.tcf").value_or("")).size(), static_cast<size_t>(kGroups));
}

// A group goes out as a JSON palette and a hand-written GIMP palette comes in, both through the
// group menu; the JSON file then comes back in as a new group beside the one it came from.
TEST_F(CollectionTest, PalettesGoOutAndComeInThroughTheGroupMenu) {
  ASSERT_NE(Open("[常用色]\n#112233 #445566\n[默认颜色组]\n#FF0000\n"), nullptr);
  ASSERT_EQ(ListViewTexts(Groups()), (std::vector<std::string>{"默认颜色组", "常用色"}));
  // The name GBK cannot hold is a face (U+1F600) in UTF-8; the space cannot stand in a name.
  ASSERT_TRUE(app_->Seed("warm.gpl",
                         "GIMP Palette\r\nName: Warm \xF0\x9F\x98\x80\r\n# hand-written\r\n"
                         "255 128   0\tOrange\r\n  0 128 255\r\n"));
  const std::wstring exported = app_->PathOf("常用色.json");
  const std::wstring warm = app_->PathOf("warm.gpl");

  ChooseFromGroupMenu(1, 'X');
  ChooseFile(*process_, "导出颜色分组为调色板", exported);
  AnswerMessageBox(WaitForMessageBox(*process_, kHintCaption),
                   ToWide("成功将颜色分组（常用色）导出到文件：\n") + exported, IDOK, "exported");
  EXPECT_EQ(app_->Read("常用色.json").value_or(""),
            GbkToUtf8("[\n  {\"name\": \"常用色\", \"colors\": [\"#112233\", \"#445566\"]}\n]\n"));

  ChooseFromGroupMenu(0, 'I');
  ChooseFile(*process_, "从调色板文件导入颜色分组", warm);
  AnswerMessageBox(WaitForMessageBox(*process_, kHintCaption),
                   ToWide("成功从下列文件中导入1个新颜色分组（共2个颜色）：\n") + warm +
                       ToWide("\n其中1个分组名称含有GBK无法表示的字符，已用?代替。"),
                   IDOK, "imported-gimp");
  // The new group is listed and shown.
  EXPECT_TRUE(WaitFor([&] { return ListViewTexts(Groups()).size() == 3; }, kDialogTimeout));
  const std::vector<std::string> rows = ListViewTexts(Groups());
  EXPECT_NE(std::find(rows.begin(), rows.end(), "Warm_?"), rows.end());
  // Off the group list, whose tooltip would come up over the first cell.
  RECT grid{};
  GetClientRect(Grid(), &grid);
  ASSERT_TRUE(MovePointerTo(Grid(), {grid.right - 10, grid.bottom - 20}));
  const std::optional<COLORREF> first =
      SettledClientPixel(Grid(), CellCentre(0), kOutlineSettle, kDialogTimeout);
  EXPECT_EQ(first, std::optional<COLORREF>(RGB(255, 128, 0)));
  Screenshot(window_, "imported");

  ASSERT_TRUE(PostCommand(window_, ID_COLLECTION_IMPORT_PALETTE));
  ChooseFile(*process_, "从调色板文件导入颜色分组", exported);
  AnswerMessageBox(WaitForMessageBox(*process_, kHintCaption),
                   ToWide("成功从下列文件中导入1个新颜色分组（共2个颜色）：\n") + exported, IDOK,
                   "imported-json");

  std::vector<std::pair<std::string, std::string>> groups = ExitAndReadGroups();
  std::sort(groups.begin(), groups.end());
  EXPECT_EQ(groups,
            (std::vector<std::pair<std::string, std::string>>{{"Warm_?", "#FF8000 #0080FF"},
                                                              {"常用色", "#112233 #445566"},
                                                              {"常用色(2)", "#112233 #445566"},
                                                              {"默认颜色组", "#FF0000"}}));
}

}  // namespace
}  // namespace tintara::ui
