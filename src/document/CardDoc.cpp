/*
 * Holds one card and carries it between its forms: the live element list, the card file, the undo
 * and redo levels, and a new sheet or layout. Loading reads the header first, because the version
 * found there decides how the rest is read, and commits to the document only at the end. A new
 * card and a layout change share one path: note the old size, set the new one, then refit each
 * element by the ratio of the two. Undo and redo swap whole lists between the card and its levels.
 * The selection holds bare pointers into the live list, so it is emptied when that list is
 * replaced or cleared.
 */
#include "document/CardDoc.h"

#include "document/CardEdit.h"
#include "document/CardElementClasses.h"
#include "document/CardSizeLimit.h"
#include "document/NewCardChooser.h"
#include "elements/PictureElement.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/IsSpecialFile.h"
#include "platform/core/Prompt.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// The card file header. The version text names the format written; files
// whose version text is none of these are read as the first format.
const QString kHeaderText1 = QStringLiteral("Plaitwork Card");
const QString kHeaderText2 = QStringLiteral("Folded card file");
const QString kHeaderText3 = QStringLiteral("PWBX");
const QString kVersionText300 = QStringLiteral("V3.00");
const QString kVersionText200 = QStringLiteral("V2.00");

// The smallest block an element of a list takes: its tag and the base
// block of the format being read.
constexpr std::uint64_t kTagBytes = 2;
constexpr std::uint64_t kBaseBlockBytes300 = 77;
constexpr std::uint64_t kBaseBlockBytesOld = 60;

// Puts g_nArchiveVersion back to the current version when a load ends,
// whether it succeeded or not.
struct CurrentVersionOnExit {
    ~CurrentVersionOnExit() { g_nArchiveVersion = CURRENT_FILE_VERSION; }
};

// Stands in for the layout that version 100 files do not store. A height of 550 or 425 picks a
// quarter fold, and any other height the half fold.
int LayoutFromCardHeight(int height)
{
    if (height == 550) return LAYOUT_QUARTER_FOLD_TALL;
    if (height == 425) return LAYOUT_QUARTER_FOLD_WIDE;
    return LAYOUT_HALF_FOLD_SIDE;
}

// v' = 50 + (v - 50) * ratio in double precision, truncated toward zero:
// elements keep their distance from the card corner, scaled.
int FitCoordinate(int v, float ratio)
{
    // With a ratio of 2, 150 becomes 250, the card corner at 50 stays, and 0 in the margin becomes
    // -50.
    const double fitted = CCardDoc::CANVAS_MARGIN + (double(v) - CCardDoc::CANVAS_MARGIN) * double(ratio);
    // Converting a double beyond the int range is undefined, so the value is clamped first.
    return int(std::clamp(fitted, double(INT_MIN), double(INT_MAX)));
}

// A picture keeps sharing its pixels with its copy unless the snapshot is deep.
std::unique_ptr<CCardElement> SnapshotCopy(const CCardElement& element, int deepPictures)
{
    // The kind is a plain field and proves no class, so the cast is checked; an element that fails
    // it is cloned like the others.
    if (deepPictures == 1 && element.m_nKind == KIND_PICTURE) {
        if (const auto* picture = dynamic_cast<const CPictureElement*>(&element)) return picture->Duplicate();
    }
    return element.Clone();
}

} // namespace

CCardDoc::CCardDoc(QObject* parent) : CDocument(parent)
{
    // The folder is known only through an application object; without one it stays empty.
    if (QCoreApplication::instance() != nullptr) m_strProgramFolder = QCoreApplication::applicationDirPath();
    g_nArchiveVersion = CURRENT_FILE_VERSION;
}

CCardDoc::~CCardDoc() = default;

QString CCardDoc::SharedErrorText()
{
    return tr("The operation could not be completed.");
}

// The only place here that sets the four sizes, so card and canvas agree: 425 by 550 gives a
// canvas of 525 by 650.
void CCardDoc::SetCardSize(int width, int height)
{
    m_nCardWidth = width;
    m_nCardHeight = height;
    m_nCanvasWidth = width + 2 * CANVAS_MARGIN;
    m_nCanvasHeight = height + 2 * CANVAS_MARGIN;
}

// ---- new card

bool CCardDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument()) return false;
    if (!SetupNewCard()) return false;
    m_nCurrentTool = KIND_SELECT;
    return true;
}

bool CCardDoc::SetupNewCard()
{
    m_nLayout = LAYOUT_QUARTER_FOLD_TALL;
    const std::optional<NewCardSettings> choice = CNewCardChooser::Current().Choose();
    // Cancelling counts as success: the card keeps its size, with the tall quarter fold set above.
    if (!choice) return true;

    m_nLayout = choice->layout;
    m_strTemplatePath = choice->templatePath;
    bool loaded = false;
    if (!m_strTemplatePath.isEmpty()) {
        try {
            LoadTemplate(m_strTemplatePath);
            loaded = true;
        } catch (const CException& e) {
            // The card is begun blank on the chosen sheet: a template that
            // cannot be read loads nothing.
            ReportSaveLoadException(m_strTemplatePath, e, false);
            m_strTemplatePath.clear();
        }
    }

    // A card filled from a template is marked modified, while a blank one keeps the flag it has.
    // Neither gets an undo level.
    CCardEdit edit(*this, CCardEdit::Undo::None,
                   loaded ? CCardEdit::Modified::Mark : CCardEdit::Modified::Keep);
    edit.Changed(nullptr, CCardEdit::Card);
    // Taken after the template load and before SetCardSize, so it is the size the template's
    // elements were drawn for.
    const CSize oldCard(m_nCardWidth, m_nCardHeight);
    // A loaded template has put its own layout in m_nLayout, so this must be read before the
    // chosen layout is stored again below.
    const bool flatTemplate = CFoldLayouts::Get(m_nLayout).panelCount == 2;
    const CSize card = CardFromSheet(choice->sheet, choice->layout);
    SetCardSize(card.cx, card.cy);
    FitElementsToCard(edit, oldCard, flatTemplate, choice->layout);
    m_nLayout = choice->layout;
    return true;
}

void CCardDoc::LoadTemplate(const QString& path)
{
    if (IsSpecialFile(path)) throw CFileException(CFileException::accessDenied, SpecialFileMessage(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CFileException(CFileException::fileNotFound, file.errorString());
    // Declared after the file and so destroyed before it, while the device it reads from still
    // exists.
    CArchive ar(&file, CArchive::load);
    Serialize(ar);
}

// Expects the new size already in the members. Going from a width of 425 to 550 gives a ratio of
// about 1.294, so a left edge at 150 moves to 179.
void CCardDoc::FitElementsToCard(CCardEdit& edit, CSize oldCard, bool fromFlat, int layout)
{
    // A zero old side has no ratio, so positions along it are kept.
    const float rx = oldCard.cx != 0 ? float(m_nCardWidth) / float(oldCard.cx) : 1.0f;
    const float ry = oldCard.cy != 0 ? float(m_nCardHeight) / float(oldCard.cy) : 1.0f;
    for (auto it = m_elements.begin(); it != m_elements.end();) {
        // The iterator moves on before the element is handled, because Remove may take its node
        // out of the list.
        CCardElement* element = (it++)->get();
        edit.Changed(element, CCardEdit::Geometry);
        CRect r;
        element->GetRect(&r);
        element->MoveTo(CRect(FitCoordinate(r.left, rx), FitCoordinate(r.top, ry), FitCoordinate(r.right, rx),
                              FitCoordinate(r.bottom, ry)));
        // One decision per element: it moves to its panel on the new card, or goes.
        const int panel = fromFlat ? CFoldLayouts::FlatPanelOnChange(layout, element->m_nPanel)
                                   : CFoldLayouts::PanelOnChange(layout, element->m_nPanel);
        // Zero means the new layout has no place for the element's panel.
        if (panel == 0) {
            edit.Remove(element);
        } else {
            element->m_nPanel = panel;
        }
    }
}

void CCardDoc::ChangeCardLayout(CSize sheet, int layout)
{
    CCardEdit edit(*this, CCardEdit::Undo::None, CCardEdit::Modified::Mark);
    edit.Changed(nullptr, CCardEdit::Card);
    // Emptied before the refit, which may remove elements the selection points to.
    ClearSelection();
    const CSize oldCard{m_nCardWidth, m_nCardHeight};
    // A flat card's back stays its back: on a flat card again, or as panel 4.
    const bool flatCard = CFoldLayouts::Get(m_nLayout).panelCount == 2;
    const CSize card = CardFromSheet(sheet, layout);
    SetCardSize(card.cx, card.cy);
    FitElementsToCard(edit, oldCard, flatCard, layout);
    // The panel being edited stays where it went, or goes to the front.
    const int panel = flatCard ? CFoldLayouts::FlatPanelOnChange(layout, m_nCurrentPanel)
                               : CFoldLayouts::PanelOnChange(layout, m_nCurrentPanel);
    m_nCurrentPanel = panel == 0 ? 1 : panel;
    m_nLayout = layout;
    DiscardUndoLevels();
}

// ---- the selection

bool CCardDoc::IsSelected(const CCardElement* e) const
{
    return std::find(m_selection.begin(), m_selection.end(), e) != m_selection.end();
}

void CCardDoc::SelectOnly(CCardElement* e)
{
    // A call that would change nothing emits nothing, so a slot that selects the same element
    // again does not loop.
    if (e == nullptr ? m_selection.empty() : m_selection == CCardElementRefList{e}) return;
    m_selection.clear();
    if (e != nullptr) m_selection.push_front(e);
    emit SelectionChanged();
}

void CCardDoc::AddToSelection(CCardElement* e)
{
    if (e == nullptr || IsSelected(e)) return;
    m_selection.push_front(e);
    emit SelectionChanged();
}

void CCardDoc::RemoveFromSelection(CCardElement* e)
{
    if (!IsSelected(e)) return;
    m_selection.remove(e);
    emit SelectionChanged();
}

void CCardDoc::ClearSelection()
{
    if (m_selection.empty()) return;
    m_selection.clear();
    emit SelectionChanged();
}

// SelectionReset is sent even when nothing was selected; SelectionChanged is not.
void CCardDoc::ResetSelection()
{
    ClearSelection();
    emit SelectionReset();
}

// ---- file

void CCardDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreCard(ar);
    } else {
        LoadCard(ar);
    }
}

void CCardDoc::SerializeHeader(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kHeaderText1 << kHeaderText2 << kHeaderText3 << kVersionText300;
        return;
    }
    // The first three strings are only read past. The fourth alone decides, with outer spaces
    // ignored: V2.00 gives 200, and unknown text gives 100.
    QString text1, text2, text3, version;
    ar >> text1 >> text2 >> text3 >> version;
    version = version.trimmed();
    if (version == kVersionText300) {
        g_nArchiveVersion = 300;
        return;
    }
    g_nArchiveVersion = version == kVersionText200 ? 200 : 100;
}

// LoadCard reads the fields in this same order, so the two must change together. The canvas size
// is not stored, since SetCardSize derives it.
void CCardDoc::StoreCard(CArchive& ar)
{
    SerializeHeader(ar);
    WriteElements(ar, m_elements);
    for (ARGB color : m_panelColors)
        ar.WriteColor(color);
    ar << std::int32_t(m_nCardWidth) << std::int32_t(m_nCardHeight) << std::int32_t(m_nLayout);
}

// Everything is read into locals first: the document changes only when the
// whole card has been read.
void CCardDoc::LoadCard(CArchive& ar)
{
    CurrentVersionOnExit restoreVersion;
    SerializeHeader(ar);
    // Kept in a local because the global is put back to the current version before the last test
    // below.
    const int version = g_nArchiveVersion;
    CCardElementList loaded = ReadElements(ar);

    std::array<ARGB, PANEL_COUNT> colors;
    for (ARGB& color : colors)
        color = ar.ReadColor();
    // The older formats hold two more 32-bit values between the colours and the size; they must be
    // read past to reach the width.
    if (version < 300) {
        std::int32_t unused;
        ar >> unused >> unused;
    }
    std::int32_t width, height;
    ar >> width >> height;
    // Checked while the document is still untouched, so a bad size leaves the card as it was.
    if (width <= 0 || height <= 0 || width > MAX_CARD_SIDE || height > MAX_CARD_SIDE)
        throw CArchiveException(CArchiveException::genericException,
                                tr("The card size %1 x %2 is not valid.").arg(width).arg(height));
    // A first value from the height, which files of version 200 and later replace with the stored
    // layout.
    std::int32_t layout = LayoutFromCardHeight(height);
    if (version >= 200) ar >> layout;

    for (const auto& element : loaded)
        SetKindFromClass(element.get());
    // The archive is not read after this point. The splice moves the elements in their drawing
    // order without copying them, and appends, so elements already in the document stay in front.
    m_elements.splice(m_elements.end(), loaded);
    m_panelColors = colors;
    SetCardSize(width, height);
    m_nLayout = layout;
    // The guard acts only on return, but the views and the message box run before that and must
    // find the current version.
    g_nArchiveVersion = CURRENT_FILE_VERSION;
    UpdateAllViews(nullptr, 0, this);
    // Told only once the card has been read: any file whose fourth header
    // string is not ours reads as the oldest format, a picture too.
    if (version < 300)
        AfxMessageBox(tr("This card was saved in an older format. It will be saved in the current format."),
                      MB_OK | MB_ICONINFORMATION);
}

void CCardDoc::WriteElements(CArchive& ar, const CCardElementList& list)
{
    ar.WriteCount(std::uint32_t(list.size()));
    for (const auto& element : list)
        ar.WriteObject(element.get());
}

void CCardDoc::WriteElements(CArchive& ar, const CCardElementRefList& list)
{
    ar.WriteCount(std::uint32_t(list.size()));
    for (const CCardElement* element : list)
        ar.WriteObject(element);
}

CCardElementList CCardDoc::ReadElements(CArchive& ar)
{
    const std::uint32_t count = ar.ReadCount();
    const std::uint64_t baseBlock = g_nArchiveVersion >= 300 ? kBaseBlockBytes300 : kBaseBlockBytesOld;
    // Asks for the least space the list can take before reading any of it. In version 300 an
    // element needs at least 2 + 77 = 79 bytes, so a count of 1000 asks for 79,000. The 64-bit
    // product cannot overflow for a 32-bit count.
    ar.EnsureAvailable(std::uint64_t(count) * (kTagBytes + baseBlock));
    // Owns the elements read so far, so they are destroyed if a later read throws.
    CCardElementList list;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<CObject> object = ar.ReadObject(CardElementClasses());
        // Every accepted class derives from CCardElement.
        list.emplace_back(static_cast<CCardElement*>(object.release()));
    }
    return list;
}

// ReadElements leaves the kind as constructed, so whoever adds its elements to a card has to call
// this; HasBackground, for one, goes by the kind.
void CCardDoc::SetKindFromClass(CCardElement* element)
{
    element->m_nKind = KindFromClassName(element->GetRuntimeClass()->m_lpszClassName);
}

void CCardDoc::ReportSaveLoadException(const QString& path, const CException& e, bool saving)
{
    // A card that cannot be read is named, so the user knows which one it was.
    const QString file =
        saving || path.isEmpty() ? QString() : QStringLiteral("\n") + QDir::toNativeSeparators(path);
    const QString detail = e.Message().isEmpty() ? QString() : QStringLiteral("\n") + e.Message();
    AfxMessageBox(SharedErrorText() + file + detail, MB_OK | MB_ICONERROR);
}

void CCardDoc::DeleteContents()
{
    // First, while the elements still exist: slots of SelectionChanged run now, and no pointer
    // outlives its element. Size, layout and colours are left as they are.
    ClearSelection();
    m_elements.clear();
    for (auto& level : m_undoLists)
        level.clear();
    for (auto& level : m_redoLists)
        level.clear();
    m_nUndoCount = 0;
    m_nRedoCount = 0;
}

// ---- undo and redo

void CCardDoc::PushLevel(std::array<CCardElementList, UNDO_LEVELS>& levels, int& count,
                         CCardElementList newest)
{
    // With levels A B C D E, E is emptied and rotated to the front, and the swap fills it with the
    // new list N: N A B C D. The count stops at 5.
    levels.back().clear();
    std::rotate(levels.begin(), levels.end() - 1, levels.end());
    levels.front().swap(newest);
    count = std::min(count + 1, UNDO_LEVELS);
}

CCardElementList CCardDoc::PopLevel(std::array<CCardElementList, UNDO_LEVELS>& levels, int& count)
{
    CCardElementList newest;
    // The swap leaves an empty list in front and the rotation sends it to the back, so N A B C D
    // gives N and leaves A B C D and an empty level.
    newest.swap(levels.front());
    std::rotate(levels.begin(), levels.begin() + 1, levels.end());
    count = std::max(count - 1, 0);
    return newest;
}

void CCardDoc::SaveUndoSnapshot(int deepPictures)
{
    // The redo levels continue from a state the coming change departs from.
    for (auto& level : m_redoLists)
        level.clear();
    m_nRedoCount = 0;
    CCardElementList snapshot;
    // The copies go into the level and the originals stay in the card, so selected pointers remain
    // valid across a snapshot.
    for (const auto& element : m_elements)
        snapshot.push_back(SnapshotCopy(*element, deepPictures));
    PushLevel(m_undoLists, m_nUndoCount, std::move(snapshot));
}

void CCardDoc::Undo()
{
    if (CanUndo()) StepLevel(m_undoLists, m_nUndoCount, m_redoLists, m_nRedoCount);
}

void CCardDoc::Redo()
{
    if (CanRedo()) StepLevel(m_redoLists, m_nRedoCount, m_undoLists, m_nUndoCount);
}

void CCardDoc::StepLevel(std::array<CCardElementList, UNDO_LEVELS>& from, int& fromCount,
                         std::array<CCardElementList, UNDO_LEVELS>& to, int& toCount)
{
    CCardEdit edit(*this, CCardEdit::Undo::None, CCardEdit::Modified::Mark);
    edit.Changed(nullptr, CCardEdit::Membership);
    // The live elements themselves move to the other side, uncopied. One undo with two undo levels
    // and no redo level leaves one of each.
    PushLevel(to, toCount, std::exchange(m_elements, {}));
    m_elements = PopLevel(from, fromCount);
    // The selection still points to the elements that have just left the card, so it must be
    // emptied.
    ResetSelection();
}

// Touches neither the card nor its selection. The counts are reset with the lists because CanUndo
// and CanRedo look only at the counts.
void CCardDoc::DiscardUndoLevels()
{
    for (auto& level : m_undoLists)
        level.clear();
    for (auto& level : m_redoLists)
        level.clear();
    m_nUndoCount = 0;
    m_nRedoCount = 0;
}

bool CCardDoc::HasBackground() const
{
    return std::any_of(m_elements.begin(), m_elements.end(),
                       [](const auto& element) { return element->m_nKind == KIND_BACKGROUND; });
}
