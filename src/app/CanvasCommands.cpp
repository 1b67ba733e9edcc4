/*
 * Ties the canvas and the navigation strip to command ids and to the main frame. Bind gives the
 * canvas a handler for each id and, where the state can change, an update handler that enables or
 * checks the command from the canvas or its document. Connect carries signals the other way:
 * status texts go to panes, state changes make the router refresh the commands, and a context menu
 * request builds a popup. The frame is looked up when a signal arrives, so a canvas also works
 * while there is none.
 */
#include "app/CanvasCommands.h"

#include "app/CardCommands.h"
#include "app/CardExportCommands.h"
#include "app/InsertCommands.h"
#include "app/MainFrame.h"
#include "app/Resource.h"
#include "app/ViewSettingsSheet.h"
#include "output/CardLayoutDlg.h"
#include "output/CardPrinter.h"
#include "platform/core/Prompt.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/PopupMenuWnd.h"
#include "views/CanvasClipboard.h"
#include "views/CanvasView.h"
#include "views/PanelNavView.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <functional>

namespace {

using Style = CCanvasEditCommands::TextStyle;
using StyleState = CCanvasEditCommands::TextStyleState;

// The status pane of each canvas status text, by CCanvasView::StatusField.
constexpr int kStatusPanes[] = {STATUS_PANE_POSITION, STATUS_PANE_SIZE, STATUS_PANE_ZOOM};
// The command of each button of the navigation strip, by CPanelNavView::Command.
constexpr int kStripCommands[] = {ID_INSERT_GALLERY_PICTURE, ID_INSERT_PHRASE, ID_INSERT_PICTURE,
                                  ID_CARD_LAYOUT, ID_FILE_SEND_MAIL};

// The sheet and fold of the card, changed through the card-layout dialog.
void OnCardLayout(CCanvasView& canvas)
{
    // The dialog starts from the card's own width and height but answers with a sheet size, so the
    // values passed on afterwards are not the fields filled here.
    const CCardDoc& doc = canvas.GetDocument();
    CCardLayoutDlg dialog(&canvas);
    dialog.m_nCardWidth = doc.m_nCardWidth;
    dialog.m_nCardHeight = doc.m_nCardHeight;
    dialog.m_nLayout = doc.m_nLayout;
    // Cancel, and OK with nothing altered, both leave before ChangeCardLayout, so the card is not
    // touched for an unchanged layout.
    if (dialog.DoModal() != IDOK || !dialog.IsChanged()) return;
    canvas.ChangeCardLayout({dialog.m_nSheetWidth, dialog.m_nSheetHeight}, dialog.m_nLayout);
}

// One update routine for the three text styles: the member pointer picks which flag of the state
// to show. When no style can be read from the selection, both the enabled and the checked state
// are passed as false, and the flag is not looked at.
void TextStyleState(CCanvasView& canvas, CCmdUI& ui, bool StyleState::*flag)
{
    StyleState state;
    if (canvas.ReadSelectedTextStyle(state)) {
        CMainFrame::SetCmdUIState(&ui, true, state.*flag);
    } else {
        CMainFrame::SetCmdUIState(&ui, false, false);
    }
}

} // namespace

void CCanvasCommands::Bind(CCanvasView& canvas)
{
    using Edge = CCanvasEditCommands::Edge;
    // The handlers outlive this call, so they capture plain pointers by value. The canvas and its
    // document must both last as long as the bound commands.
    CCanvasView* c = &canvas;
    const CCardDoc* doc = &canvas.GetDocument();
    // Binds a command that makes sense only with something selected. The update handler asks the
    // document afresh at every refresh, so the command follows the selection without being bound
    // again.
    const auto withSelection = [c, doc](int id, std::function<void()> handler) {
        c->OnCommand(id, std::move(handler), [doc](CCmdUI& ui) { ui.Enable(doc->HasSelection()); });
    };
    // Used for locking and unlocking everything, which needs elements on the card but no
    // selection.
    const auto anyElement = [doc](CCmdUI& ui) { ui.Enable(doc->HasElements()); };

    c->OnCommand(ID_ZOOM_25, [c] { c->OnZoom25(); });
    c->OnCommand(ID_ZOOM_50, [c] { c->OnZoom50(); });
    c->OnCommand(ID_ZOOM_75, [c] { c->OnZoom75(); });
    c->OnCommand(ID_ZOOM_100, [c] { c->OnZoom100(); });
    c->OnCommand(ID_ZOOM_150, [c] { c->OnZoom150(); });
    c->OnCommand(ID_ZOOM_200, [c] { c->OnZoom200(); });
    c->OnCommand(ID_ZOOM_300, [c] { c->OnZoom300(); });
    // At ZOOM_MAX the comparison fails and the command is disabled; zooming out does the same at
    // ZOOM_MIN. The fixed zoom steps above have no such limit to check and carry no update
    // handler.
    c->OnCommand(
        ID_ZOOM_IN, [c] { c->OnZoomIn(); },
        [c](CCmdUI& ui) { ui.Enable(c->Zoom() < CCanvasView::ZOOM_MAX); });
    c->OnCommand(
        ID_ZOOM_OUT, [c] { c->OnZoomOut(); },
        [c](CCmdUI& ui) { ui.Enable(c->Zoom() > CCanvasView::ZOOM_MIN); });
    c->OnCommand(
        ID_VIEW_GRID, [c] { c->OnViewGrid(); },
        [c](CCmdUI& ui) { ui.SetCheck(c->GridOptions().showGrid ? 1 : 0); });
    c->OnCommand(
        ID_VIEW_SETTINGS, [c] { c->OnViewSettings(); }, [c](CCmdUI& ui) { ui.Enable(c->HasViewSettings()); });

    withSelection(ID_BRING_TO_FRONT, [c] { c->OnBringToFront(); });
    withSelection(ID_BRING_FORWARD, [c] { c->OnBringForward(); });
    withSelection(ID_SEND_TO_BACK, [c] { c->OnSendToBack(); });
    withSelection(ID_SEND_BACKWARD, [c] { c->OnSendBackward(); });
    withSelection(ID_ALIGN_LEFT, [c] { c->OnAlign(Edge::Left); });
    withSelection(ID_ALIGN_RIGHT, [c] { c->OnAlign(Edge::Right); });
    withSelection(ID_ALIGN_TOP, [c] { c->OnAlign(Edge::Top); });
    withSelection(ID_ALIGN_BOTTOM, [c] { c->OnAlign(Edge::Bottom); });
    withSelection(ID_ALIGN_CENTER_HORZ, [c] { c->OnAlign(Edge::CenterHorz); });
    withSelection(ID_ALIGN_CENTER_VERT, [c] { c->OnAlign(Edge::CenterVert); });
    withSelection(ID_SAME_WIDTH, [c] { c->MakeSameSize(CCanvasEditCommands::SAME_WIDTH); });
    withSelection(ID_SAME_HEIGHT, [c] { c->MakeSameSize(CCanvasEditCommands::SAME_HEIGHT); });
    withSelection(ID_SAME_SIZE, [c] { c->MakeSameSize(CCanvasEditCommands::SAME_BOTH); });
    // The two flags choose the direction, across and down, and the third command sets both.
    withSelection(ID_CENTER_ON_PANEL_HORZ, [c] { c->OnCenterOnPanel(true, false); });
    withSelection(ID_CENTER_ON_PANEL_VERT, [c] { c->OnCenterOnPanel(false, true); });
    withSelection(ID_CENTER_ON_PANEL, [c] { c->OnCenterOnPanel(true, true); });
    withSelection(ID_ROTATE_LEFT, [c] { c->OnRotate(true); });
    withSelection(ID_ROTATE_RIGHT, [c] { c->OnRotate(false); });
    // In OnLock the first flag tells locking from unlocking and the second widens it from the
    // selection to every element. Unlocking the selection is thus (false, false), and unlocking
    // all is (false, true).
    withSelection(ID_LOCK_SELECTION, [c] { c->OnLock(true, false); });
    withSelection(ID_UNLOCK_SELECTION, [c] { c->OnLock(false, false); });
    withSelection(ID_EDIT_CLEAR, [c] { c->DeleteSelection(); });
    withSelection(ID_EDIT_COPY, [c] { CCanvasClipboard(*c).OnEditCopy(); });
    withSelection(ID_EDIT_CUT, [c] { CCanvasClipboard(*c).OnEditCut(); });
    withSelection(ID_EDIT_DUPLICATE, [c] { CCanvasClipboard(*c).OnEditDuplicate(); });
    // Paste depends on the clipboard and not on the selection, so it does not go through
    // withSelection.
    c->OnCommand(
        ID_EDIT_PASTE, [c] { CCanvasClipboard(*c).OnEditPaste(); },
        [](CCmdUI& ui) { ui.Enable(CCanvasClipboard::CanPaste()); });
    c->OnCommand(
        ID_LOCK_ALL, [c] { c->OnLock(true, true); }, anyElement);
    c->OnCommand(
        ID_UNLOCK_ALL, [c] { c->OnLock(false, true); }, anyElement);
    c->OnCommand(ID_EDIT_SELECT_ALL, [c] { c->OnEditSelectAll(); });
    c->OnCommand(
        ID_EDIT_UNDO, [c] { c->OnEditUndo(); }, [doc](CCmdUI& ui) { ui.Enable(doc->CanUndo()); });
    c->OnCommand(
        ID_EDIT_REDO, [c] { c->OnEditRedo(); }, [doc](CCmdUI& ui) { ui.Enable(doc->CanRedo()); });
    c->OnCommand(
        ID_SHOW_PROPERTIES, [c] { c->OnShowProperties(); },
        [doc](CCmdUI& ui) { ui.Enable(doc->HasOneSelected()); });
    c->OnCommand(
        ID_TEXT_BOLD, [c] { c->OnTextStyle(Style::Bold); },
        [c](CCmdUI& ui) { TextStyleState(*c, ui, &StyleState::bold); });
    c->OnCommand(
        ID_TEXT_ITALIC, [c] { c->OnTextStyle(Style::Italic); },
        [c](CCmdUI& ui) { TextStyleState(*c, ui, &StyleState::italic); });
    c->OnCommand(
        ID_TEXT_UNDERLINE, [c] { c->OnTextStyle(Style::Underline); },
        [c](CCmdUI& ui) { TextStyleState(*c, ui, &StyleState::underline); });
    c->OnCommand(ID_CARD_LAYOUT, [c] { OnCardLayout(*c); });
    // Asks whether to print the card imposed by its fold layout or to export it as a page document.
    c->OnCommand(ID_FILE_PRINT, [c] { CCardExportCommands::OnFilePrint(c->GetDocument(), c); });
    c->OnCommand(ID_FILE_PRINT_PREVIEW, [c] { CCardPrinter(c->GetDocument()).PrintPreview(c); });
    // The inserting commands are bound to the same canvas by their own class.
    CInsertCommands::Bind(canvas);
}

void CCanvasCommands::Connect(CCanvasView& canvas)
{
    // The same key is used for the application's home page setting.
    canvas.LoadSettings(QString::fromLatin1(g_szSettingsKey));
    canvas.SetViewSettingsHook([c = &canvas] { CViewSettingsSheet::Run(*c); });
    QObject::connect(&canvas, &CCanvasView::StatusTextChanged, &canvas,
                     [](CCanvasView::StatusField field, const QString& text) {
                         // The field is the index into kStatusPanes, so a field value of 2 writes
                         // to STATUS_PANE_ZOOM. A new field needs an entry in that table too.
                         if (CMainFrame* frame = CMainFrame::Get())
                             frame->SetStatusPaneText(kStatusPanes[field], text);
                     });
    // The canvas is also the context object of these connections, so they end with it. That
    // matters most for the clipboard below, which lives on after a card window is closed.
    QObject::connect(&canvas, &CCanvasView::CommandStatesChanged, &canvas, [] {
        if (CMainFrame* frame = CMainFrame::Get()) frame->Router().UpdateAll();
    });
    // What the clipboard holds decides whether paste is enabled.
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &canvas, [] {
        if (CMainFrame* frame = CMainFrame::Get()) frame->Router().UpdateAll();
    });
    QObject::connect(&canvas, &CCanvasView::ContextMenuRequested, &canvas,
                     [c = &canvas](QPoint globalPos, bool overSelection) {
                         CMainFrame* frame = CMainFrame::Get();
                         // The popup needs the frame's command table and router, so without a
                         // frame no menu is made.
                         if (frame == nullptr) return;
                         auto* menu = new CPopupMenuWnd;
                         // The canvas says whether the click fell on the selection, and that alone
                         // chooses between the two popups.
                         const QList<CMenuItem> items =
                             overSelection ? CCardCommands::SelectionPopup() : CCardCommands::CanvasPopup();
                         // A menu that loaded is left to itself after ShowAt and must not be
                         // deleted here. One that failed to load is never shown, so it is freed at
                         // once.
                         if (menu->LoadMenu(*c, items, frame->Commands(), frame->Router())) {
                             menu->ShowAt(globalPos);
                         } else {
                             delete menu;
                         }
                     });
}

void CCanvasCommands::Connect(CPanelNavView& strip)
{
    QObject::connect(&strip, &CPanelNavView::CommandClicked, &strip, [](CPanelNavView::Command command) {
        // The strip runs its buttons as ordinary commands, by way of the router. A command value
        // of 3, for example, executes ID_CARD_LAYOUT, so the order of kStripCommands must follow
        // the strip's enumeration.
        if (CMainFrame* frame = CMainFrame::Get()) frame->Router().Execute(kStripCommands[command]);
    });
}
