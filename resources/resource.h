#pragma once
// Resource ids of Tintara.exe, shared by the resource scripts and the Win32 layer. The numbers
// are fixed once and never renumbered: settings files store some of them (cursor numbers) and
// the UI tests find controls by them.

// Dialog templates.
#define IDD_ABOUTBOX 100
#define IDD_SPLASH 141
#define IDD_TINTARA_DIALOG 191
#define IDD_COMPACT_COLOR 193
#define IDD_ZOOM 238
// Picking: the surrounding colours and the region picking dialog.
#define IDD_COLOR_AROUND 268
#define IDD_REGION_PICK 271
// The collection window and the select-group dialog it asks for a group with.
#define IDD_COLLECTION 240
#define IDD_SELECT_GROUP 239
#define IDD_PALETTE 231
#define IDD_COMMON_COLORS 242
// The contrast checker "对比度 - Huemira", a modeless window of the main window.
#define IDD_CONTRAST 280
// The settings sheet's pages, in the sheet's order.
#define IDD_SETTINGS_GENERAL 300
#define IDD_SETTINGS_GET_COLOR 301
#define IDD_SETTINGS_COLOR_FORMAT 302
#define IDD_SETTINGS_MAINTAIN_FORMATS 303

// Icons, bitmaps and cursors.
#define IDI_TINTARA 130
#define IDI_TRAY 265
#define IDI_ABOUT 177
// Pictures the picture loader decodes: the about box's ("BMP") and the built-in background
// ("jpg").
#define IDR_ABOUT_PICTURE 135
#define IDR_BACKGROUND_PICTURE 269
#define IDB_SPLASH 143
#define IDC_CURSOR_CROSS 131
#define IDC_CURSOR_HAND 140
#define IDC_CURSOR_CIRCLE 233
#define IDC_CURSOR_PIPETTE 245
#define IDC_CURSOR_WHEEL 260
#define IDC_CURSOR_PEN 261

// Accelerator tables.
#define IDR_MAIN_ACCELERATORS 144
// The compact colour window's keys, and its context menu, share its dialog's number.
#define IDR_COMPACT_ACCELERATORS 193

// Menus.
#define IDR_COMPACT_MENU 193

// Menus. The notification-area icon's menu has the icon's number.
#define IDR_CONTEXT_MENU 138
#define IDR_TRAY_MENU 219
#define IDR_MENU_BAR 259

// String table.
#define IDS_ABOUTBOX 101
#define IDS_MAIN_TITLE 104
#define IDS_ERROR_TITLE 106
#define IDS_HELP_NOT_FOUND 107
#define IDS_INFORMATION_TITLE 108
#define IDS_CONFIRM_EXIT 109
#define IDS_SETTINGS_WRITE_FAILED 110
#define IDS_TRAY_ICON_FAILED 32811
#define IDS_BAD_TEST_COLOR 32812
#define IDS_SETTINGS_SHEET_TITLE 32814
#define IDS_BAD_OVERLAY_RATE 32816
#define IDS_BAD_OVERLAY_COLOR 32817
#define IDS_BAD_GET_COLOR 32818
#define IDS_TIMER_FAILED 32821
#define IDS_BACKGROUND_MISSING 32824
#define IDS_FIRST_RUN_HINT 32826
#define IDS_QUESTION_TITLE 32829
#define IDS_SHOW_MAIN_MENU 32833
#define IDS_WARNING_TITLE 32839
#define IDS_COMPACT_TITLE 33020
#define IDS_ABOUT_LINK_TIP 33001
#define IDS_LINK_OPEN_FAILED 33002

// About dialog.
#define IDC_ABOUT_PICTURE 1301
#define IDC_ABOUT_SLOGAN 1302
#define IDC_ABOUT_NAME 1303
#define IDC_ABOUT_VERSION 1304
#define IDC_ABOUT_LINE 1305
#define IDC_ABOUT_LINK 1306
#define IDC_ABOUT_THANKS 1307
#define IDC_ABOUT_FREE 1308

// Splash dialog.
#define IDC_SPLASH_PICTURE 1002

// Main dialog: component slider and edits.
#define IDC_COMPONENT_SLIDER 1001
#define IDC_EDIT_RED 1006
#define IDC_EDIT_GREEN 1007
#define IDC_EDIT_BLUE 1008
#define IDC_EDIT_HUE 1010
#define IDC_EDIT_SATURATION 1018
#define IDC_EDIT_VALUE 1021
#define IDC_EDIT_LIGHTNESS 1020
#define IDC_EDIT_LAB_A 1024
#define IDC_EDIT_LAB_B 1026
#define IDC_EDIT_CYAN 1019
#define IDC_EDIT_MAGENTA 1023
#define IDC_EDIT_YELLOW 1025
#define IDC_EDIT_BLACK 1027
// Main dialog: value list and input box.
#define IDC_VALUE_LIST 1179
#define IDC_INPUT_BOX 1045
// Main dialog: favourite buttons 1 to 6, left to right.
#define IDC_FAVORITE1 1058
#define IDC_FAVORITE2 1055
#define IDC_FAVORITE3 1057
#define IDC_FAVORITE4 1056
#define IDC_FAVORITE5 1051
#define IDC_FAVORITE6 1052
// Main dialog: get-colour buttons 1 to 6, top to bottom.
#define IDC_GET_COLOR1 1000
#define IDC_GET_COLOR2 1012
#define IDC_GET_COLOR3 1014
#define IDC_GET_COLOR4 1015
#define IDC_GET_COLOR5 1022
#define IDC_GET_COLOR6 1028
// Main dialog: test area and overlay.
#define IDC_TEST_AREA 1059
#define IDC_OVERLAY_RESULT 1097
#define IDC_UPPER_COLOR 1095
#define IDC_LOWER_COLOR 1096
#define IDC_RATE_EDIT 1099

// Collection window.
#define IDC_COLLECTION_GROUPS 1301
#define IDC_COLLECTION_ADD 1302
#define IDC_COLLECTION_DELETE 1303
#define IDC_COLLECTION_WIDTH 1304
#define IDC_COLLECTION_HEIGHT 1305
#define IDC_COLLECTION_APPLY 1306
#define IDC_COLLECTION_DEFAULT 1307
#define IDC_COLLECTION_GRID 1308
#define IDC_COLLECTION_HINT 1309
// Contrast checker: the two samples, the three lines and the two buttons.
#define IDC_CONTRAST_NORMAL_SAMPLE 1320
#define IDC_CONTRAST_LARGE_SAMPLE 1321
#define IDC_CONTRAST_RATIO 1322
#define IDC_CONTRAST_NORMAL 1323
#define IDC_CONTRAST_LARGE 1324
#define IDC_CONTRAST_SWAP 1325
#define IDC_CONTRAST_COPY 1326
// Select-group dialog.
#define IDC_SELECT_GROUP_LIST 1311
// Palette dialog: the component edits take the main dialog's ids (IDC_EDIT_RED ...).
#define IDC_PALETTE_MODE_R 1110
#define IDC_PALETTE_MODE_G 1111
#define IDC_PALETTE_MODE_B 1112
#define IDC_PALETTE_MODE_H 1113
#define IDC_PALETTE_MODE_S 1114
#define IDC_PALETTE_MODE_V 1115
#define IDC_PALETTE_MODE_L 1116
#define IDC_PALETTE_MODE_LAB_A 1117
#define IDC_PALETTE_MODE_LAB_B 1118
#define IDC_PALETTE_WEB_SAFE 1119
#define IDC_PALETTE_BAR 1120
#define IDC_PALETTE_FIELD 1121
#define IDC_PALETTE_PREVIEW 1122

// Common colours dialog.
#define IDC_COMMON_FORMAT 1130
#define IDC_COMMON_COLOR_LIST 1131
#define IDC_COMMON_FILTER 1132
#define IDC_COMMON_APPLY_FILTER 1133
#define IDC_COMMON_CODE 1134
#define IDC_COMMON_CHOOSE 1135
#define IDC_COMMON_TEST_AREA 1136
// Settings sheet, general page (the check boxes' ids are also in core/dialogs/property_sheet_with_logo_dlg_ids.h).
#define IDC_LET_MULTIPLE_RUN 1100
#define IDC_AUTO_BACKUP 1101
#define IDC_CLOSE_TOOLTIP 1102
#define IDC_SHOW_ADVANCED_OPTION 1103
#define IDC_AUTO_SIMPLIFY_WINDOW 1104
#define IDC_CONFIRM_BEFORE_EXIT 1105
#define IDC_DONT_SAVE_COLOR 1106
#define IDC_BEEP_WHEN_ERROR 1107
#define IDC_SHOW_TRAY_WHEN_MINIMIZED 1108
#define IDC_IS_TOP_MOST 1109
#define IDC_BACKUP_TIMES 1110
#define IDC_BACKUP_TIMES_SPIN 1111
#define IDC_COLOR_SCHEME 1112
#define IDC_SCHEME_FIRST_COLOR 1113
#define IDC_SCHEME_SECOND_COLOR 1114
#define IDC_BACKGROUND_PATH 1115
#define IDC_BROWSE_BACKGROUND 1116
#define IDC_DEFAULT_BACKGROUND 1117
// Settings sheet, get-colour page.
#define IDC_BUTTON_DOWN_WHEN_GET_COLOR 1120
#define IDC_HIDE_WINDOW_WHEN_GET_COLOR 1121
#define IDC_EXCHANGE_ENTER_AND_ESC 1122
#define IDC_AUTO_MOVE_CURSOR 1123
#define IDC_AUTO_COPY_WHILE_HIDDEN 1124
#define IDC_AUTO_COPY_ON_DOUBLE_CLICK 1125
#define IDC_AROUND_COLOR_MODE 1126
#define IDC_PICK_HOT_KEY 1127
#define IDC_UNDO_STEPS 1128
#define IDC_ZOOM_SIZE 1129
#define IDC_ZOOM_WIDTH 1130
#define IDC_PICK_CURSOR 1131
#define IDC_PICK_CURSOR_PREVIEW 1132
#define IDC_PICK_CURSOR_FILE 1133
#define IDC_BROWSE_PICK_CURSOR 1134
#define IDC_FREEZE_SCREEN_ON_HOT_KEY 1137
// Settings sheet, colour-format page, in the order of its drop-downs.
#define IDC_CLIPBOARD_FORMAT 1140
#define IDC_PASTE_FORMAT 1141
#define IDC_TOOLTIP_FORMAT 1142
#define IDC_INPUT_FORMAT 1143
#define IDC_ZOOM_HINT_FORMAT 1144
#define IDC_AROUND_TITLE_FORMAT 1145
// Settings sheet, format maintenance page.
#define IDC_FORMAT_LIST 1150
#define IDC_FORMAT_EDIT 1151
#define IDC_ADD_FORMAT 1152
#define IDC_MODIFY_FORMAT 1153
#define IDC_DELETE_FORMAT 1154
#define IDC_FORMAT_UP 1155
#define IDC_FORMAT_DOWN 1156
#define IDC_DEFAULT_FORMATS 1157

// System menu items added by the main window (below 0xF000, apart from the SC_ range).
#define IDM_ABOUTBOX 16

// Commands of the main window's menus, accelerators and system menu.
#define ID_UPGRADE 32771
#define ID_EXIT 32772
#define ID_CHOOSE_COLOR 32773
#define ID_ABOUT 32774
#define ID_UNDO_COLOR 32775
#define ID_REDO_COLOR 32776
#define ID_ALWAYS_ON_TOP 32779
#define ID_USER_GUIDE 32780
#define ID_SETTINGS 32781
#define ID_ADVANCED_INTERFACE 32782
#define ID_TRAY_SHOW_MAIN_WINDOW 32784
#define ID_RECOMMEND 32785
#define ID_TRAY_EXIT 32786
#define ID_MAIL_AUTHOR 32787
#define ID_SAVE_COLOR 32788
#define ID_COPY_COLOR 32789
#define ID_PASTE_COLOR 32790
#define ID_TRAY_SETTINGS 32792
#define ID_WEB_SAFE_COLOR 32794
#define ID_PRINT_COLOR 32795
#define ID_PALETTE 32797
#define ID_SET_UPPER_COLOR 32798
#define ID_SET_LOWER_COLOR 32799
#define ID_INVERSE_OVERLAY 32801
#define ID_EXPORT_COLLECTION 32805
#define ID_IMPORT_COLLECTION 32806
#define ID_INVERT_COLOR 32807
#define ID_COLLECTION_WINDOW 32809
#define ID_COMMON_COLORS 32829
#define ID_ADD_TO_COLLECTION 32830
#define ID_SHOW_MAIN_MENU 32839
#define ID_DEFAULT_GROUP 32843
#define ID_BACKUP 32847
#define ID_REGION_PICK 32857
#define ID_SHOW_AROUND_WINDOW 32860
#define ID_MINIMIZE 32863
// "对比度检查", the last item of "颜色操作" in the context menu and the menu bar.
#define ID_CONTRAST_CHECKER 33110
// Commands of the compact colour window (its context menu and accelerators). Its "直接退出程序"
// is the main window's ID_EXIT, which it hands on.
#define ID_COMPACT_CONTINUE_PICK 33001
#define ID_COMPACT_CHOOSE_COLOR 33002
#define ID_COMPACT_SWAP_COLORS 33003
#define ID_COMPACT_TOGGLE_TARGET 33004
#define ID_COMPACT_WEB_SAFE_COLOR 33005
#define ID_COMPACT_PRINT_COLOR 33006
#define ID_COMPACT_FULL_SCREEN 33007
#define ID_COMPACT_SHOW_VALUES 33008
#define ID_COMPACT_RETURN_BACKGROUND 33009
#define ID_COMPACT_RETURN_TEXT 33010
// The collection window's group menu: its palette exchange with other tools, at the menu's end.
#define ID_COLLECTION_EXPORT_GROUP 33101
#define ID_COLLECTION_EXPORT_ALL 33102
#define ID_COLLECTION_IMPORT_PALETTE 33103
// The group menu's items: the first group, then one id up per group.
#define ID_GROUP_FIRST 10001
