#pragma once
// Resource ids of Tintara.exe, shared by the resource scripts and the Win32 layer. The numbers
// are fixed once and never renumbered: settings files store some of them (cursor numbers) and
// the UI tests find controls by them.

// Dialog templates.
#define IDD_ABOUTBOX 100
#define IDD_SPLASH 141
#define IDD_TINTARA_DIALOG 191
// Picking: the surrounding colours and the region picking dialog.
#define IDD_COLOR_AROUND 268
#define IDD_REGION_PICK 271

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

// Accelerator tables.
#define IDR_MAIN_ACCELERATORS 144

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
// The group menu's items: the first group, then one id up per group.
#define ID_GROUP_FIRST 10001
