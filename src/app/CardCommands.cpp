/*
 * Holds the texts, keys and pictures of the program's commands and arranges their ids into menus,
 * popups and toolbars. Register turns the rows of one static table into entries of the command
 * table, and it reads the toolbar lists first to learn which commands need a button picture. The
 * menu functions deal in ids alone, so a command's wording is kept in a single place. Small
 * helpers build the groups that several menus share, which keeps the menu bars and the popups in
 * step.
 */
#include "app/CardCommands.h"

#include "app/Resource.h"
#include "app/ToolbarPictures.h"
#include "platform/ui/CommandTable.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>

namespace {

// One row of the command table. The defaults let a row stop early: Save as Template gives an id
// and two texts, and so has no picture, no check mark and no keys. A row that wants a later member
// must fill those before it, as Duplicate does with nullptr and false ahead of its key.
struct Command {
    // The id that menus, toolbars and bound handlers share; it should appear in one row only.
    int id;
    // The untranslated menu text. An ampersand marks the letter that picks the entry from the
    // keyboard, and what follows a tab is shown as its key without becoming a shortcut.
    const char* text;
    // The untranslated one-sentence description, translated by Register along with the text.
    const char* prompt;
    const char* themeIcon = nullptr; // the freedesktop name of its picture
    // Set for commands that show an on or off state, such as the grid, whose update handler in
    // CCanvasCommands calls SetCheck.
    bool checkable = false;
    // A list, because one command may answer to several keys, as Zoom In does.
    QList<QKeySequence> shortcuts = {};
};

// Looks the text up under one fixed context, so translations of commands and of menu titles must
// be filed under that name. Where there is no translation, Qt returns the text itself. The lookup
// happens when the menus and the table are built, so a translator has to be installed before then.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CCardCommands", text);
}

// Save As and Exit have their keys spelt out: Qt's standard ones for them
// exist only under some desktops. Zoom in also takes Ctrl+= (the plus key
// unshifted). Delete and Select All name in their text the keys the canvas
// takes itself.
const QList<Command>& Commands()
{
    // clang-format off
    static const QList<Command> commands = {
        {ID_FILE_NEW, "&New...", "Begins a new card", "document-new", false, {QKeySequence::New}},
        {ID_FILE_OPEN, "&Open...", "Opens a card file", "document-open", false, {QKeySequence::Open}},
        {ID_FILE_CLOSE, "&Close", "Closes the card", "document-close", false, {QKeySequence(Qt::CTRL | Qt::Key_W)}},
        {ID_FILE_SAVE, "&Save", "Saves the card", "document-save", false, {QKeySequence::Save}},
        {ID_FILE_SAVE_AS, "Save &As...", "Saves the card under a new name", "document-save-as", false, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {ID_FILE_SAVE_AS_TEMPLATE, "Save as &Template...", "Saves the card as a template for new cards"},
        {ID_FILE_SAVE_AS_WEB_PAGE, "Save as &Web Page...", "Saves the card as a web page with its pictures"},
        {ID_FILE_EXPORT_SHEET_PICTURES, "&Sheet Pictures...", "Exports the printed sheets as picture files"},
        {ID_FILE_EXPORT_DOCUMENT, "Page &Document...", "Exports the printed sheets as a page document"},
        {ID_FILE_PRINT, "&Print...", "Prints the card", "document-print", false, {QKeySequence::Print}},
        {ID_FILE_PRINT_PREVIEW, "Print Pre&view", "Shows the printed sheets", "document-print-preview"},
        {ID_FILE_SEND_MAIL, "Sen&d Card by Mail...", "Sends a picture of the card as a mail attachment", "mail-send"},
        {ID_FILE_MRU_FILE1, "Recent File", "Opens this card"},
        {ID_FILE_MRU_FILE2, "Recent File", "Opens this card"},
        {ID_FILE_MRU_FILE3, "Recent File", "Opens this card"},
        {ID_FILE_MRU_FILE4, "Recent File", "Opens this card"},
        {ID_APP_EXIT, "E&xit", "Quits the program", "application-exit", false, {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        {ID_EDIT_UNDO, "&Undo", "Undoes the last change", "edit-undo", false, {QKeySequence::Undo}},
        {ID_EDIT_REDO, "&Redo", "Redoes the change undone last", "edit-redo", false, {QKeySequence(Qt::CTRL | Qt::Key_Y)}},
        {ID_EDIT_CUT, "Cu&t", "Moves the selection to the clipboard", "edit-cut", false, {QKeySequence::Cut}},
        {ID_EDIT_COPY, "&Copy", "Copies the selection to the clipboard", "edit-copy", false, {QKeySequence::Copy}},
        {ID_EDIT_PASTE, "&Paste", "Inserts what the clipboard holds", "edit-paste", false, {QKeySequence::Paste}},
        {ID_EDIT_DUPLICATE, "D&uplicate", "Copies the selection onto the card once more", nullptr, false, {QKeySequence(Qt::CTRL | Qt::Key_D)}},
        {ID_EDIT_CLEAR, "&Delete\tDel", "Deletes the selection", "edit-delete"},
        {ID_EDIT_SELECT_ALL, "Select &All\tCtrl+A", "Selects every element of the panel", "edit-select-all"},
        {ID_SHOW_PROPERTIES, "P&roperties", "Shows the properties of the selected element", "document-properties", false, {QKeySequence(Qt::ALT | Qt::Key_Return)}},
        {ID_VIEW_MAIN_TOOLBAR, "&Main Toolbar", "Shows or hides the main toolbar", nullptr, true},
        {ID_VIEW_LEFT_TOOLBARS, "&Left Toolbars", "Shows or hides the drawing tools", nullptr, true},
        {ID_VIEW_TOP_TOOLBAR, "&Top Toolbar", "Shows or hides the text and view toolbar", nullptr, true},
        {ID_VIEW_BOTTOM_TOOLBAR, "&Bottom Toolbar", "Shows or hides the arranging toolbar", nullptr, true},
        {ID_ZOOM_25, "&25%", "Shows the card at a quarter of its size"},
        {ID_ZOOM_50, "&50%", "Shows the card at half its size"},
        {ID_ZOOM_75, "&75%", "Shows the card at three quarters of its size"},
        {ID_ZOOM_100, "&100%", "Shows the card at its size"},
        {ID_ZOOM_150, "15&0%", "Shows the card at one and a half times its size"},
        {ID_ZOOM_200, "&200%", "Shows the card at twice its size"},
        {ID_ZOOM_300, "&300%", "Shows the card at three times its size"},
        {ID_ZOOM_IN, "Zoom &In", "Shows the card larger", "zoom-in", false, {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {ID_ZOOM_OUT, "Zoom &Out", "Shows the card smaller", "zoom-out", false, {QKeySequence::ZoomOut}},
        {ID_VIEW_GRID, "&Grid", "Shows or hides the grid", nullptr, true},
        {ID_VIEW_SETTINGS, "View &Settings...", "Sets the grid, the margin frame and the panel colour"},
        {ID_INSERT_PICTURE, "&Picture from File...", "Inserts a picture file", "insert-image", true},
        {ID_INSERT_GALLERY_PICTURE, "&Gallery Picture...", "Inserts a picture from the gallery"},
        {ID_INSERT_SCREEN_CAPTURE, "&Screen Capture...", "Inserts a part of the screen"},
        {ID_INSERT_PHRASE, "P&hrase...", "Inserts a greeting from the phrase list"},
        {ID_TOOL_SELECT, "&Select", "Selects, moves and resizes elements", nullptr, true},
        {ID_TOOL_RECTANGLE, "&Rectangle", "Draws a rectangle", nullptr, true},
        {ID_TOOL_ELLIPSE, "&Ellipse", "Draws an ellipse", nullptr, true},
        {ID_TOOL_DIAMOND, "&Diamond", "Draws a diamond", nullptr, true},
        {ID_TOOL_TRIANGLE, "&Triangle", "Draws a triangle", nullptr, true},
        {ID_TOOL_ROUNDRECT, "R&ounded Rectangle", "Draws a rectangle with rounded corners", nullptr, true},
        {ID_TOOL_LINE, "&Line", "Draws a straight line", nullptr, true},
        {ID_TOOL_FREEHAND_LINE, "&Freehand Line", "Draws a line as the mouse moves", nullptr, true},
        {ID_TOOL_FREEHAND_SHAPE, "Freehand S&hape", "Draws a closed shape as the mouse moves", nullptr, true},
        {ID_TOOL_TEXT, "Te&xt", "Writes a text", nullptr, true},
        {ID_TOOL_CALLOUT_LEFT, "Callout, Tail &Left", "Draws a speech callout with its tail on the left", nullptr, true},
        {ID_TOOL_CALLOUT_RIGHT, "Callout, Tail R&ight", "Draws a speech callout with its tail on the right", nullptr, true},
        {ID_TOOL_HEART, "&Heart", "Draws a heart", nullptr, true},
        {ID_TOOL_SMILEY, "S&miley", "Draws a smiley", nullptr, true},
        {ID_TOOL_STAR, "St&ar", "Draws a star", nullptr, true},
        {ID_TOOL_BURST, "&Burst", "Draws a burst", nullptr, true},
        {ID_TOOL_MOON, "Mo&on", "Draws a crescent moon", nullptr, true},
        {ID_TOOL_ARROW, "Arro&w", "Draws an arrow", nullptr, true},
        {ID_TOOL_SUN, "S&un", "Draws a sun", nullptr, true},
        {ID_BRING_TO_FRONT, "Bring to &Front", "Puts the selection in front of everything"},
        {ID_BRING_FORWARD, "Bring For&ward", "Moves the selection one step forward"},
        {ID_SEND_BACKWARD, "Send Back&ward", "Moves the selection one step back"},
        {ID_SEND_TO_BACK, "Send to &Back", "Puts the selection behind everything but the background"},
        {ID_ALIGN_LEFT, "&Left", "Aligns the left edges of the selection", "align-horizontal-left"},
        {ID_ALIGN_RIGHT, "&Right", "Aligns the right edges of the selection", "align-horizontal-right"},
        {ID_ALIGN_TOP, "&Top", "Aligns the top edges of the selection", "align-vertical-top"},
        {ID_ALIGN_BOTTOM, "&Bottom", "Aligns the bottom edges of the selection", "align-vertical-bottom"},
        {ID_ALIGN_CENTER_HORZ, "Centres &Horizontally", "Aligns the horizontal centres of the selection", "align-horizontal-center"},
        {ID_ALIGN_CENTER_VERT, "Centres &Vertically", "Aligns the vertical centres of the selection", "align-vertical-center"},
        {ID_SAME_WIDTH, "Same &Width", "Gives the selection the width of the element selected first"},
        {ID_SAME_HEIGHT, "Same &Height", "Gives the selection the height of the element selected first"},
        {ID_SAME_SIZE, "Same &Size", "Gives the selection the size of the element selected first"},
        {ID_CENTER_ON_PANEL_HORZ, "&Horizontally", "Centres the selection across the card"},
        {ID_CENTER_ON_PANEL_VERT, "&Vertically", "Centres the selection down the card"},
        {ID_CENTER_ON_PANEL, "&Both", "Centres the selection on the card"},
        {ID_ROTATE_LEFT, "Rotate &Left", "Turns the selection 45 degrees anticlockwise", "object-rotate-left"},
        {ID_ROTATE_RIGHT, "Rotate &Right", "Turns the selection 45 degrees clockwise", "object-rotate-right"},
        {ID_LOCK_SELECTION, "Loc&k", "Keeps the selection from moving", "object-locked"},
        {ID_UNLOCK_SELECTION, "U&nlock", "Lets the selection move again", "object-unlocked"},
        {ID_LOCK_ALL, "Lock &All", "Keeps every element from moving"},
        {ID_UNLOCK_ALL, "Unlock A&ll", "Lets every element move again"},
        {ID_TEXT_BOLD, "&Bold", "Makes the selected text bold", "format-text-bold", true, {QKeySequence::Bold}},
        {ID_TEXT_ITALIC, "&Italic", "Makes the selected text italic", "format-text-italic", true, {QKeySequence::Italic}},
        {ID_TEXT_UNDERLINE, "&Underline", "Underlines the selected text", "format-text-underline", true, {QKeySequence::Underline}},
        {ID_TOOLS_SPELLING, "&Spelling...", "Checks the spelling of every text", "tools-check-spelling", false, {QKeySequence(Qt::Key_F7)}},
        {ID_CARD_LAYOUT, "Card &Layout...", "Changes the sheet size and the fold"},
        {ID_SET_BACKGROUND, "Set &Background Picture...", "Puts a picture behind the panel"},
        {ID_REMOVE_BACKGROUND, "&Remove Background Picture", "Takes the background picture off the panel"},
        {ID_APP_ABOUT, "&About Plaitwork Box...", "Shows the program's version", "help-about"},
        {ID_HELP_USER_GUIDE, "&User Guide", "Opens the user guide", "help-contents", false, {QKeySequence::HelpContents}},
        {ID_HELP_HOME_PAGE, "&Home Page", "Opens the program's home page", "go-home"},
    };
    // clang-format on
    return commands;
}

// A menu entry made from nothing but an id. Its text, keys and picture have to come from the table
// that Register fills, so an id used here needs a row there.
CMenuItem C(int id)
{
    return CMenuItem::Command(id);
}
CMenuItem Sep()
{
    return CMenuItem::Separator();
}

// All four entries are placed in the menu whatever the number of recent files. The update handlers
// in CCardApp name, disable or hide them later, so the menu need not be rebuilt when the list
// changes.
QList<CMenuItem> RecentFiles()
{
    return {C(ID_FILE_MRU_FILE1), C(ID_FILE_MRU_FILE2), C(ID_FILE_MRU_FILE3), C(ID_FILE_MRU_FILE4)};
}

// Shared by both View menus, so the toolbars can be switched with or without a card open.
QList<CMenuItem> ToolbarToggles()
{
    return {C(ID_VIEW_MAIN_TOOLBAR), C(ID_VIEW_LEFT_TOOLBARS), C(ID_VIEW_TOP_TOOLBAR),
            C(ID_VIEW_BOTTOM_TOOLBAR)};
}

// The last menu of both menu bars.
CMenuItem HelpMenu()
{
    return CMenuItem::Popup(Tr("&Help"),
                            {C(ID_HELP_USER_GUIDE), C(ID_HELP_HOME_PAGE), Sep(), C(ID_APP_ABOUT)});
}

// Front-to-back order, from the topmost place to the lowest. The list ends with its own separator,
// so callers append the next group directly; another separator there would make two in a row.
QList<CMenuItem> OrderItems()
{
    return {C(ID_BRING_TO_FRONT), C(ID_BRING_FORWARD), C(ID_SEND_BACKWARD), C(ID_SEND_TO_BACK), Sep()};
}

// The first group moves elements sideways and the second up and down, each with its centring
// command between the two edges.
CMenuItem AlignMenu()
{
    return CMenuItem::Popup(Tr("&Align"),
                            {C(ID_ALIGN_LEFT), C(ID_ALIGN_CENTER_HORZ), C(ID_ALIGN_RIGHT), Sep(),
                             C(ID_ALIGN_TOP), C(ID_ALIGN_CENTER_VERT), C(ID_ALIGN_BOTTOM)});
}

CMenuItem SameSizeMenu()
{
    return CMenuItem::Popup(Tr("Make Same Si&ze"), {C(ID_SAME_WIDTH), C(ID_SAME_HEIGHT), C(ID_SAME_SIZE)});
}

// The same three choices as the direction flags of OnCenterOnPanel: across, down and both.
CMenuItem CentreMenu()
{
    return CMenuItem::Popup(Tr("&Centre on Card"),
                            {C(ID_CENTER_ON_PANEL_HORZ), C(ID_CENTER_ON_PANEL_VERT), C(ID_CENTER_ON_PANEL)});
}

// Makes one entry for each id from first to last, both included, and none if first is greater than
// last. It depends on the tool ids being consecutive numbers in menu order: an unrelated id inside
// the range would turn up in the menu, and a tool numbered outside it would be missing.
QList<CMenuItem> Tools(int first, int last)
{
    QList<CMenuItem> items;
    for (int id = first; id <= last; ++id)
        items << C(id);
    return items;
}

} // namespace

// Fills the command table that menus and toolbars draw on. It is meant to run before any menu is
// loaded, since the menus carry ids and no texts.
void CCardCommands::Register(CCommandTable& table)
{
    // Buttons show a picture, the theme's or the drawn one; other commands
    // show the theme's where it has one. Nothing is looked up before it shows.
    QSet<int> buttons;
    // Counting up to TOOLBAR_COUNT takes in every toolbar as long as the enumeration starts at
    // zero, has no gaps and keeps that value last. The zeros between button groups also land in
    // the set, where they have no effect because they stand for no command.
    for (int bar = 0; bar < TOOLBAR_COUNT; ++bar)
        for (const int id : ToolbarButtons(Toolbar(bar)))
            buttons.insert(id);
    // The first call to Commands builds the static list. Standard keys such as QKeySequence::New
    // are resolved through the platform at that moment, so the GUI application must already exist.
    for (const Command& command : Commands()) {
        CCommandInfo info;
        info.id = command.id;
        info.text = Tr(command.text);
        info.prompt = Tr(command.prompt);
        info.shortcuts = command.shortcuts;
        info.checkable = command.checkable;
        // Three cases: the heart tool has no theme name but sits on a toolbar, so it gets an icon;
        // Close is on no toolbar but has a theme name, so it gets one too; Lock All has neither
        // and stays without.
        if (buttons.contains(command.id) || command.themeIcon != nullptr)
            info.icon = CToolbarPictures::CommandIcon(command.id, command.themeIcon);
        table.Add(info);
    }
}

// The menu bar for a frame with no card. Its File and Help entries are bound by CCardApp itself,
// so they work without a document; the View entries are the toolbar switches.
QList<CMenuItem> CCardCommands::MainMenu()
{
    QList<CMenuItem> file = {C(ID_FILE_NEW), C(ID_FILE_OPEN), Sep()};
    // With no recent files the first entry remains as a disabled placeholder, so the separators
    // around the group never meet.
    file << RecentFiles() << Sep() << C(ID_APP_EXIT);
    return {CMenuItem::Popup(Tr("&File"), file), CMenuItem::Popup(Tr("&View"), ToolbarToggles()), HelpMenu()};
}

// The full menu bar for an open card. It repeats the entries of MainMenu and adds those that need
// a document or a canvas.
QList<CMenuItem> CCardCommands::CardMenu()
{
    // Save, Save As and Close are bound for each document by the card template in CCardApp, while
    // printing and the preview are bound by the canvas.
    QList<CMenuItem> file = {
        C(ID_FILE_NEW),
        C(ID_FILE_OPEN),
        C(ID_FILE_CLOSE),
        Sep(),
        C(ID_FILE_SAVE),
        C(ID_FILE_SAVE_AS),
        C(ID_FILE_SAVE_AS_TEMPLATE),
        C(ID_FILE_SAVE_AS_WEB_PAGE),
        CMenuItem::Popup(Tr("&Export"), {C(ID_FILE_EXPORT_SHEET_PICTURES), C(ID_FILE_EXPORT_DOCUMENT)}),
        Sep(),
        C(ID_FILE_PRINT),
        C(ID_FILE_PRINT_PREVIEW),
        Sep(),
        C(ID_FILE_SEND_MAIL),
        Sep()};
    // Ends like the File menu of MainMenu, so the recent files and Exit keep their places when a
    // card is opened.
    file << RecentFiles() << Sep() << C(ID_APP_EXIT);

    // Undo and Redo follow the document's history, Paste follows the clipboard, and Properties
    // needs exactly one selected element, so these entries change state independently of one
    // another.
    const QList<CMenuItem> edit = {C(ID_EDIT_UNDO),
                                   C(ID_EDIT_REDO),
                                   Sep(),
                                   C(ID_EDIT_CUT),
                                   C(ID_EDIT_COPY),
                                   C(ID_EDIT_PASTE),
                                   C(ID_EDIT_DUPLICATE),
                                   C(ID_EDIT_CLEAR),
                                   Sep(),
                                   C(ID_EDIT_SELECT_ALL),
                                   Sep(),
                                   C(ID_SHOW_PROPERTIES)};

    // Starts from the same switches as the View menu without a card, then adds what concerns the
    // canvas.
    QList<CMenuItem> view = ToolbarToggles();
    // The zoom texts use different digits as their keys where they can: 150% is picked with 0,
    // because 1 belongs to 100% and 5 to 50%.
    view << Sep()
         << CMenuItem::Popup(Tr("&Zoom"), {C(ID_ZOOM_25), C(ID_ZOOM_50), C(ID_ZOOM_75), C(ID_ZOOM_100),
                                           C(ID_ZOOM_150), C(ID_ZOOM_200), C(ID_ZOOM_300)})
         << C(ID_ZOOM_IN) << C(ID_ZOOM_OUT) << Sep() << C(ID_VIEW_GRID) << C(ID_VIEW_SETTINGS);

    const QList<CMenuItem> insert = {C(ID_INSERT_PICTURE), C(ID_INSERT_GALLERY_PICTURE),
                                     C(ID_INSERT_SCREEN_CAPTURE), C(ID_INSERT_PHRASE)};

    // The two ranges match the two left toolbars, with a separator where one ends and the next
    // begins. The toolbars list their tools one by one, so a new tool has to be added there as
    // well as given an id inside a range here.
    QList<CMenuItem> draw = Tools(ID_TOOL_SELECT, ID_TOOL_TEXT);
    draw << Sep() << Tools(ID_TOOL_CALLOUT_LEFT, ID_TOOL_SUN);

    // No separator is added after OrderItems, which brings its own.
    QList<CMenuItem> arrange;
    arrange << OrderItems() << AlignMenu() << SameSizeMenu() << CentreMenu() << Sep() << C(ID_ROTATE_LEFT)
            << C(ID_ROTATE_RIGHT) << Sep() << C(ID_LOCK_SELECTION) << C(ID_UNLOCK_SELECTION) << C(ID_LOCK_ALL)
            << C(ID_UNLOCK_ALL);

    // Each title has its own key letter; Format uses the o because File already has the F. The
    // order of the list is the order on the menu bar.
    return {CMenuItem::Popup(Tr("&File"), file),
            CMenuItem::Popup(Tr("&Edit"), edit),
            CMenuItem::Popup(Tr("&View"), view),
            CMenuItem::Popup(Tr("&Insert"), insert),
            CMenuItem::Popup(Tr("&Draw"), draw),
            CMenuItem::Popup(Tr("&Arrange"), arrange),
            CMenuItem::Popup(Tr("F&ormat"), {C(ID_TEXT_BOLD), C(ID_TEXT_ITALIC), C(ID_TEXT_UNDERLINE)}),
            CMenuItem::Popup(Tr("&Tools"), {C(ID_TOOLS_SPELLING)}),
            CMenuItem::Popup(Tr("&Card"),
                             {C(ID_CARD_LAYOUT), Sep(), C(ID_SET_BACKGROUND), C(ID_REMOVE_BACKGROUND)}),
            HelpMenu()};
}

// The popup for a click on the selection. It gathers the Edit and Arrange commands that act on
// selected elements and leaves out Lock All and Unlock All, which CanvasPopup offers instead.
QList<CMenuItem> CCardCommands::SelectionPopup()
{
    QList<CMenuItem> items = {C(ID_EDIT_CUT),   C(ID_EDIT_COPY), C(ID_EDIT_PASTE),      C(ID_EDIT_DUPLICATE),
                              C(ID_EDIT_CLEAR), Sep(),           C(ID_SHOW_PROPERTIES), Sep()};
    // The same groups in the same order as the Arrange menu, again relying on the separator at the
    // end of OrderItems. The text styles come last and are disabled by their update handlers when
    // the selection has no readable text style.
    items << OrderItems() << AlignMenu() << SameSizeMenu() << CentreMenu() << Sep() << C(ID_ROTATE_LEFT)
          << C(ID_ROTATE_RIGHT) << Sep() << C(ID_LOCK_SELECTION) << C(ID_UNLOCK_SELECTION) << Sep()
          << C(ID_TEXT_BOLD) << C(ID_TEXT_ITALIC) << C(ID_TEXT_UNDERLINE);
    return items;
}

// The popup for a click away from the selection. The commands here that CCanvasCommands binds are
// not tied to a selection, so the menu stays useful when nothing is selected.
QList<CMenuItem> CCardCommands::CanvasPopup()
{
    return {C(ID_EDIT_PASTE),
            C(ID_EDIT_SELECT_ALL),
            Sep(),
            C(ID_INSERT_PICTURE),
            C(ID_INSERT_GALLERY_PICTURE),
            C(ID_INSERT_SCREEN_CAPTURE),
            C(ID_INSERT_PHRASE),
            Sep(),
            C(ID_SET_BACKGROUND),
            C(ID_REMOVE_BACKGROUND),
            C(ID_CARD_LAYOUT),
            Sep(),
            C(ID_VIEW_GRID),
            C(ID_VIEW_SETTINGS),
            C(ID_ZOOM_IN),
            C(ID_ZOOM_OUT),
            Sep(),
            C(ID_LOCK_ALL),
            C(ID_UNLOCK_ALL)};
}

// The button ids of one toolbar in order, with a zero between groups. Register reads the same
// lists, so a command added here gets its picture without any change to its row, but it does need
// a row in the command table.
QList<int> CCardCommands::ToolbarButtons(Toolbar bar)
{
    switch (bar) {
    // The file, clipboard, history and output groups. Every button here also has a theme name in
    // the command table.
    case TOOLBAR_MAIN:
        return {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT,   ID_EDIT_COPY,     ID_EDIT_PASTE,
                0,           ID_EDIT_UNDO, ID_EDIT_REDO, 0, ID_FILE_PRINT, ID_TOOLS_SPELLING};
    // The basic drawing tools, with the selecting tool set apart in front and picture insertion
    // set apart behind. Inserting a picture is checkable in the command table, as the tools are.
    case TOOLBAR_LEFT1:
        return {ID_TOOL_SELECT,        0,
                ID_TOOL_RECTANGLE,     ID_TOOL_ELLIPSE,
                ID_TOOL_DIAMOND,       ID_TOOL_TRIANGLE,
                ID_TOOL_ROUNDRECT,     ID_TOOL_LINE,
                ID_TOOL_FREEHAND_LINE, ID_TOOL_FREEHAND_SHAPE,
                ID_TOOL_TEXT,          0,
                ID_INSERT_PICTURE};
    // The ready-made shapes, the same tools as the second range of the Draw menu. They form one
    // group, so there is no zero in the list.
    case TOOLBAR_LEFT2:
        return {ID_TOOL_CALLOUT_LEFT, ID_TOOL_CALLOUT_RIGHT, ID_TOOL_HEART, ID_TOOL_SMILEY, ID_TOOL_STAR,
                ID_TOOL_BURST,        ID_TOOL_MOON,          ID_TOOL_ARROW, ID_TOOL_SUN};
    // Follows the Arrange menu group by group: order, alignment, size, centring, rotation and
    // locking. The six alignments form a single group here, where the menu parts sideways from up
    // and down.
    case TOOLBAR_BOTTOM:
        return {ID_BRING_TO_FRONT,
                ID_BRING_FORWARD,
                ID_SEND_BACKWARD,
                ID_SEND_TO_BACK,
                0,
                ID_ALIGN_LEFT,
                ID_ALIGN_CENTER_HORZ,
                ID_ALIGN_RIGHT,
                ID_ALIGN_TOP,
                ID_ALIGN_CENTER_VERT,
                ID_ALIGN_BOTTOM,
                0,
                ID_SAME_WIDTH,
                ID_SAME_HEIGHT,
                ID_SAME_SIZE,
                0,
                ID_CENTER_ON_PANEL_HORZ,
                ID_CENTER_ON_PANEL_VERT,
                ID_CENTER_ON_PANEL,
                0,
                ID_ROTATE_LEFT,
                ID_ROTATE_RIGHT,
                0,
                ID_LOCK_SELECTION,
                ID_UNLOCK_SELECTION};
    // Text styles, then zoom and grid, then two commands that otherwise sit in the Insert and Card
    // menus. The styles and the grid are checkable, so their buttons can show a state.
    case TOOLBAR_TOP2:
        return {ID_TEXT_BOLD,
                ID_TEXT_ITALIC,
                ID_TEXT_UNDERLINE,
                0,
                ID_ZOOM_OUT,
                ID_ZOOM_IN,
                ID_VIEW_GRID,
                0,
                ID_INSERT_GALLERY_PICTURE,
                ID_CARD_LAYOUT};
    // The count is no toolbar. It has its own case in place of a default, so a compiler can still
    // warn about a toolbar added to the enumeration but not handled here.
    case TOOLBAR_COUNT:
        break;
    }
    // An unknown value gives an empty list, to which the loop in Register simply adds nothing.
    return {};
}
