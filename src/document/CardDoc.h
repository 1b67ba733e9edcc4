#pragma once

#include "document/CardElementList.h"
#include "document/FoldLayouts.h"
#include "elements/ElementKind.h"
#include "platform/core/ArchiveVersion.h"
#include "platform/core/ColorTypes.h"
#include "platform/core/Document.h"
#include "platform/core/Size.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>

class CArchive;
class CCardEdit;
class CCardElement;
class CPictureElement;
class QImage;
namespace Gdiplus {
class Bitmap;
}

// Card files and template cards.
inline constexpr char CARD_FILE_EXTENSION[] = ".pwc";

// The folded card: its size and fold layout, the four panel colours, every
// element of every panel in drawing order, the selection, the tool the next
// drag creates, the panel being edited, and five levels of undo and redo.
// Sizes and positions are in hundredths of an inch; the canvas is the card
// with a margin of 50 on every side, and element rectangles are canvas
// coordinates.
//
// The document owns every element of m_elements and of its undo and redo
// levels; elements move between those lists, only a snapshot copies them.
// The selection only points into m_elements; it is the one selection of the
// card, and every change to it is signalled. Changes to the card go through
// a CCardEdit.
class CCardDoc : public CDocument {
    Q_OBJECT
public:
    static constexpr int UNDO_LEVELS = 5;
    static constexpr int PANEL_COUNT = 4;
    static constexpr int CANVAS_MARGIN = 50;

    explicit CCardDoc(QObject* parent = nullptr);
    ~CCardDoc() override;

    // The text shown when loading, saving or another card operation fails.
    static QString SharedErrorText();

    // The card of one panel cut from a sheet of width a and height b in
    // layout; a layout outside 0-6 derives it as LAYOUT_FLAT does.
    static CSize CardFromSheet(CSize sheet, int layout) { return CFoldLayouts::CardFromSheet(sheet, layout); }
    // Two panels on a flat card, four otherwise.
    int PanelCount() const { return CFoldLayouts::Get(m_nLayout).panelCount; }
    // Card width and height, and the canvas around them.
    void SetCardSize(int width, int height);

    bool OnNewDocument() override;
    // Asks for the sheet, layout and template of the new card (the default
    // card stays when that is cancelled), loads the template and fits its
    // elements to the new card. False when the template cannot be read; the
    // error has been shown.
    bool SetupNewCard();

    void Serialize(CArchive& ar) override;
    // The four header strings; loading sets g_nArchiveVersion from the
    // fourth (loading a card tells the user when it has an older format).
    void SerializeHeader(CArchive& ar);
    // An element list as card files and the clipboard keep it: the count,
    // then each element with its class record or class index.
    static void WriteElements(CArchive& ar, const CCardElementList& list);
    static void WriteElements(CArchive& ar, const CCardElementRefList& list);
    // Reads such a list, in the layout of g_nArchiveVersion. Only the card
    // element classes are accepted; kinds are left as the classes construct them.
    static CCardElementList ReadElements(CArchive& ar);
    // The element's kind from its class.
    static void SetKindFromClass(CCardElement* element);

    // The card cut from sheet in layout, in one edit: every element refitted,
    // a four-panel card going flat keeping the front and the back (the back
    // becoming its second panel), a flat card keeping its back (panel 4 of a
    // folded card), the current panel kept on a panel that exists, the
    // selection emptied. The card is marked modified and its undo and redo
    // levels are dropped: they no longer fit.
    void ChangeCardLayout(CSize sheet, int layout);

    // ---- the selection, head = selected last
    const CCardElementRefList& Selection() const { return m_selection; }
    CCardElement* SelectionHead() const { return m_selection.empty() ? nullptr : m_selection.front(); }
    bool IsSelected(const CCardElement* e) const;
    // Makes e the only selected element (none for null).
    void SelectOnly(CCardElement* e);
    // Puts e at the head; an element already selected stays where it is.
    void AddToSelection(CCardElement* e);
    void RemoveFromSelection(CCardElement* e);
    void ClearSelection();
    // Empties the selection on the document's own account (undo, redo,
    // printing): SelectionReset follows SelectionChanged.
    void ResetSelection();

    // Before a change: the redo levels are emptied and the element list is
    // copied into undo level 0, the older levels moving down (the fifth is
    // dropped). With deepPictures exactly 1 pictures get pixels of their own.
    void SaveUndoSnapshot(int deepPictures);
    // Back to the newest undo level, or forward to the newest redo level, as
    // an edit that marks the card modified; nothing happens when there is
    // none. The selection is emptied.
    void Undo();
    void Redo();
    // Drops every undo and redo level (after a change the levels no longer fit).
    void DiscardUndoLevels();

    // Tool commands: each stores its kind in m_nCurrentTool.
    void OnToolSelect() { SetTool(KIND_SELECT); }
    void OnToolRectangle() { SetTool(KIND_RECT); }
    void OnToolEllipse() { SetTool(KIND_ELLIPSE); }
    void OnToolDiamond() { SetTool(KIND_DIAMOND); }
    void OnToolTriangle() { SetTool(KIND_TRIANGLE); }
    void OnToolRoundRect() { SetTool(KIND_ROUNDRECT); }
    void OnToolLine() { SetTool(KIND_LINE); }
    void OnToolFreehandLine() { SetTool(KIND_FREEHAND_LINE); }
    void OnToolFreehandShape() { SetTool(KIND_FREEHAND_SHAPE); }
    void OnToolText() { SetTool(KIND_TEXT); }
    void OnToolCalloutLeft() { SetTool(KIND_CALLOUT_LEFT); }
    void OnToolCalloutRight() { SetTool(KIND_CALLOUT_RIGHT); }
    void OnToolHeart() { SetTool(KIND_HEART); }
    void OnToolSmiley() { SetTool(KIND_SMILEY); }
    void OnToolStar() { SetTool(KIND_STAR); }
    void OnToolBurst() { SetTool(KIND_BURST); }
    void OnToolMoon() { SetTool(KIND_MOON); }
    void OnToolArrow() { SetTool(KIND_ARROW); }
    void OnToolSun() { SetTool(KIND_SUN); }
    // The check state of a tool's menu item and button (the picture tool's too).
    bool IsToolChecked(ElementKind tool) const { return m_nCurrentTool == tool; }

    // Enable rules of the editing commands.
    bool CanUndo() const { return m_nUndoCount > 0; }
    bool CanRedo() const { return m_nRedoCount > 0; }
    bool HasSelection() const { return !m_selection.empty(); }
    bool HasElements() const { return !m_elements.empty(); }
    bool HasSeveralSelected() const { return m_selection.size() > 1; }
    bool HasOneSelected() const { return m_selection.size() == 1; }
    // Whether any panel has a background picture.
    bool HasBackground() const;
    // Mode 0: the card without its background pictures, written to cardPath, and an empty 5 x 5 picture.
    // Else: panel 1 of the card file cardPath (on a document of its own), over the picture file
    // picturePath, at most 320 pixels a side. Throws CFileException or CArchiveException (CardDocMail.cpp).
    std::unique_ptr<Gdiplus::Bitmap> RenderPreview(const QString& cardPath, const QString& picturePath,
                                                   int mode);

    // ---- pictures and backgrounds (CardDocPictures.cpp)
    // The picture decoded from the whole file; a null image when the file
    // cannot be read or decoded (metafiles are rendered by the canvas).
    static QImage LoadImageFile(const QString& path);
    // A new picture element of bitmap on the current panel at topLeft,
    // keyed or not, shrunk to fit the card and, when centred, centred on
    // it: one edit with an undo level that marks the card modified. The
    // picture becomes the only selected element. Null for a null bitmap.
    CPictureElement* InsertPicture(const QImage& bitmap, CPoint topLeft, bool keyed, bool centred);
    // The current panel's background becomes bitmap, stretched over the
    // card and drawn below everything else. No undo level; the card is
    // marked modified. A null bitmap changes nothing and gives false.
    bool SetBackground(const QImage& bitmap);
    // Takes the current panel's background away; no undo level, and the
    // card is marked modified whether or not there was one.
    void RemoveBackground();

    QString m_strMailFile;
    int m_nCardWidth = 425;
    int m_nCardHeight = 550;
    int m_nCanvasWidth = 525;
    int m_nCanvasHeight = 650;
    int m_nLayout = LAYOUT_QUARTER_FOLD_TALL;
    QString m_strTemplatePath;
    std::int16_t m_nCurrentTool = KIND_SELECT;
    CCardElementList m_elements;
    std::array<CCardElementList, UNDO_LEVELS> m_undoLists;
    std::array<CCardElementList, UNDO_LEVELS> m_redoLists;
    std::array<ARGB, PANEL_COUNT> m_panelColors = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    QString m_strProgramFolder;
    int m_nCurrentPanel = 1;

signals:
    // The selection changed in any way.
    void SelectionChanged();
    // Undo, redo or printing emptied the selection: the properties are to be
    // shown for no element.
    void SelectionReset();

protected:
    void DeleteContents() override;
    void ReportSaveLoadException(const QString& path, const CException& e, bool saving) override;

private:
    void SetTool(ElementKind tool) { m_nCurrentTool = tool; }
    void LoadCard(CArchive& ar);
    void StoreCard(CArchive& ar);
    void LoadTemplate(const QString& path);
    // Every background of the current panel, taken out in edit.
    void RemoveBackground(CCardEdit& edit);
    // Every element refitted from oldCard to the card size now and moved to
    // its panel of the layout: a four-panel card or template going flat keeps
    // the front and the back only, a flat one keeps its front and puts its
    // back on the layout's back.
    void FitElementsToCard(CCardEdit& edit, CSize oldCard, bool fromFlat, int layout);
    // Moves the levels one step older; the oldest level's elements are destroyed.
    static void PushLevel(std::array<CCardElementList, UNDO_LEVELS>& levels, int& count,
                          CCardElementList newest);
    // Takes the newest level out; the older ones move one step newer.
    static CCardElementList PopLevel(std::array<CCardElementList, UNDO_LEVELS>& levels, int& count);
    // Undo and redo alike: the card goes onto the other side's levels and the
    // newest level of from becomes the card.
    void StepLevel(std::array<CCardElementList, UNDO_LEVELS>& from, int& fromCount,
                   std::array<CCardElementList, UNDO_LEVELS>& to, int& toCount);

    // Levels recorded in m_undoLists and m_redoLists, newest first: a level
    // holding no element (a change to an empty card) still counts.
    int m_nUndoCount = 0;
    int m_nRedoCount = 0;
    // Head: the element selected last.
    CCardElementRefList m_selection;
};
