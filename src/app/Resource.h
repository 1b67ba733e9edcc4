/*
 * Numbers the commands, bars and status panes by which the frame, its menus and their handlers
 * refer to one another. Values need to differ only within one kind. Most commands of the program
 * itself are numbered by their position in the list, so adding or moving one in the middle changes
 * those after it.
 */
#pragma once

// Command ids, bar ids and status indicators of the program. The ids the
// framework itself defines keep its values.

// The frame's resources: the main frame (menu while no card is open,
// toolbar 1) and the card document type (menu while a card is open).
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDR_CARDTYPE = 129;
inline constexpr int IDR_TOOLBAR_LEFT1 = 130;
inline constexpr int IDR_POPUP_SELECTION = 133;
inline constexpr int IDR_POPUP_CANVAS = 138;
inline constexpr int IDR_TOOLBAR_BOTTOM = 248;
inline constexpr int IDR_TOOLBAR_TOP2 = 255;
inline constexpr int IDR_TOOLBAR_LEFT2 = 307;

// Bars.
inline constexpr int AFX_IDW_TOOLBAR = 0xE800;
inline constexpr int AFX_IDW_STATUS_BAR = 0xE801;
inline constexpr int IDW_PROPERTIES_BAR = 123;

// Status indicators.
inline constexpr int ID_SEPARATOR = 0;
// The same number as IDR_TOOLBAR_LEFT1. One is used for a status pane and the other for a toolbar,
// so they must not be exchanged or looked up in one common table.
inline constexpr int ID_INDICATOR_POSITION = 130;
inline constexpr int ID_INDICATOR_SIZE = 0xE705;
inline constexpr int ID_INDICATOR_ZOOM = 259;
inline constexpr int ID_INDICATOR_SPARE1 = 0xE711;
inline constexpr int ID_INDICATOR_SPARE2 = 0xE712;

// Zero-based pane positions, not ids. They follow the indicator list in
// CMainFrame::CreateStatusBar, so a change of order there needs the same change here.
enum StatusPane : int {
    STATUS_PANE_MESSAGE = 0,
    STATUS_PANE_POSITION = 1,
    STATUS_PANE_SIZE = 2,
    STATUS_PANE_ZOOM = 3,
};

// An unscoped enum, so its values convert to plain int by themselves, as in a list of toolbar
// buttons.
enum CommandId : int {
    // File.
    ID_FILE_NEW = 0xE100,
    ID_FILE_OPEN = 0xE101,
    ID_FILE_CLOSE = 0xE102,
    ID_FILE_SAVE = 0xE103,
    ID_FILE_SAVE_AS = 0xE104,
    ID_FILE_PRINT = 0xE107,
    ID_FILE_SEND_MAIL = 0xE108,
    ID_FILE_PRINT_PREVIEW = 0xE109,
    // The four values are consecutive, so a slot is the id minus this one: 0xE112 is slot 2.
    ID_FILE_MRU_FILE1 = 0xE110,
    ID_FILE_MRU_FILE2 = 0xE111,
    ID_FILE_MRU_FILE3 = 0xE112,
    ID_FILE_MRU_FILE4 = 0xE113,
    ID_APP_ABOUT = 0xE140,
    ID_APP_EXIT = 0xE141,

    // Edit.
    ID_EDIT_CLEAR = 0xE120,
    ID_EDIT_COPY = 0xE122,
    ID_EDIT_CUT = 0xE123,
    ID_EDIT_PASTE = 0xE125,
    ID_EDIT_SELECT_ALL = 0xE12A,
    ID_EDIT_UNDO = 0xE12B,
    ID_EDIT_REDO = 0xE12C,

    // The program's own commands.
    ID_FILE_SAVE_AS_TEMPLATE = 32771,
    // Counts on from the 32771 above: 32772 here, 32773 next. The run ends well below 0xE100,
    // where the ids with framework values begin.
    ID_FILE_SAVE_AS_WEB_PAGE,
    ID_FILE_EXPORT_SHEET_PICTURES,
    ID_FILE_EXPORT_DOCUMENT,
    ID_EDIT_DUPLICATE,
    ID_SHOW_PROPERTIES,

    ID_VIEW_MAIN_TOOLBAR,
    // Covers both left palettes; the second has no command of its own.
    ID_VIEW_LEFT_TOOLBARS,
    ID_VIEW_TOP_TOOLBAR,
    ID_VIEW_BOTTOM_TOOLBAR,
    ID_ZOOM_25,
    ID_ZOOM_50,
    ID_ZOOM_75,
    ID_ZOOM_100,
    ID_ZOOM_150,
    ID_ZOOM_200,
    ID_ZOOM_300,
    ID_ZOOM_IN,
    ID_ZOOM_OUT,
    ID_VIEW_GRID,
    ID_VIEW_SETTINGS,

    ID_INSERT_PICTURE,
    ID_INSERT_GALLERY_PICTURE,
    ID_INSERT_SCREEN_CAPTURE,
    ID_INSERT_PHRASE,

    ID_TOOL_SELECT,
    ID_TOOL_RECTANGLE,
    ID_TOOL_ELLIPSE,
    ID_TOOL_DIAMOND,
    ID_TOOL_TRIANGLE,
    ID_TOOL_ROUNDRECT,
    ID_TOOL_LINE,
    ID_TOOL_FREEHAND_LINE,
    ID_TOOL_FREEHAND_SHAPE,
    ID_TOOL_TEXT,
    ID_TOOL_CALLOUT_LEFT,
    ID_TOOL_CALLOUT_RIGHT,
    ID_TOOL_HEART,
    ID_TOOL_SMILEY,
    ID_TOOL_STAR,
    ID_TOOL_BURST,
    ID_TOOL_MOON,
    ID_TOOL_ARROW,
    ID_TOOL_SUN,

    ID_BRING_TO_FRONT,
    ID_BRING_FORWARD,
    ID_SEND_BACKWARD,
    ID_SEND_TO_BACK,
    ID_ALIGN_LEFT,
    ID_ALIGN_RIGHT,
    ID_ALIGN_TOP,
    ID_ALIGN_BOTTOM,
    ID_ALIGN_CENTER_HORZ,
    ID_ALIGN_CENTER_VERT,
    ID_SAME_WIDTH,
    ID_SAME_HEIGHT,
    ID_SAME_SIZE,
    ID_CENTER_ON_PANEL_HORZ,
    ID_CENTER_ON_PANEL_VERT,
    ID_CENTER_ON_PANEL,
    ID_ROTATE_LEFT,
    ID_ROTATE_RIGHT,
    ID_LOCK_SELECTION,
    ID_UNLOCK_SELECTION,
    ID_LOCK_ALL,
    ID_UNLOCK_ALL,

    ID_TEXT_BOLD,
    ID_TEXT_ITALIC,
    ID_TEXT_UNDERLINE,

    ID_TOOLS_SPELLING,

    ID_CARD_LAYOUT,
    // This and the next command are bound in CInsertCommands::Bind, together with the insert
    // commands.
    ID_SET_BACKGROUND,
    ID_REMOVE_BACKGROUND,

    ID_HELP_USER_GUIDE,
    ID_HELP_HOME_PAGE,
};

// The program's own settings group: the window placement and the grid.
inline constexpr char g_szSettingsKey[] = "Settings";
