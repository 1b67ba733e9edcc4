/*
 * Runs a modal dialog for the canvas's grid and frame options and the current panel's colour. Run
 * first has Fill copy the canvas and card into the page's members, then initialises the page,
 * shows the sheet, and calls Apply only when it was accepted. The page's members are what Fill and
 * Apply share, so nothing reaches the canvas or card while the sheet is open.
 */
#include "app/ViewSettingsSheet.h"

#include "app/Resource.h"
#include "document/CardDoc.h"
#include "document/CardEdit.h"
#include "properties/ViewSettingsPage.h"
#include "views/CanvasView.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

CViewSettingsSheet::CViewSettingsSheet(QWidget* parent) : QDialog(parent), m_pPage(new CViewSettingsPage)
{
    setWindowTitle(tr("View Settings"));
    auto* tabs = new QTabWidget(this);
    tabs->addTab(m_pPage, tr("Grid and Panel"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK closes the sheet only when UpdateData(true) succeeds; otherwise it stays open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (m_pPage->UpdateData(true)) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
}

void CViewSettingsSheet::Run(CCanvasView& canvas)
{
    CViewSettingsSheet sheet(canvas.window());
    Fill(sheet.Page(), canvas);
    sheet.Page().OnInitDialog();
    if (sheet.exec() != QDialog::Accepted) return;
    Apply(sheet.Page(), canvas);
}

void CViewSettingsSheet::Fill(CViewSettingsPage& page, const CCanvasView& canvas)
{
    const CCanvasScenePainter::Options& options = canvas.GridOptions();
    const CCardDoc& doc = canvas.GetDocument();
    page.m_crGrid = options.gridColor;
    // Panels count from 1, so panel 1 reads entry 0. The unsigned modulo keeps the index inside
    // the array even for panel 0.
    page.m_crPage = doc.m_panelColors[std::size_t(doc.m_nCurrentPanel - 1) % CCardDoc::PANEL_COUNT];
    page.m_bShowGrid = options.showGrid ? 1 : 0;
    page.m_bShowMargin = options.showMargin ? 1 : 0;
    page.m_strSpacing = QString::number(options.gridSpacing);
    page.m_nLineStyle = options.gridSolid ? 1 : 0;
}

void CViewSettingsSheet::Apply(const CViewSettingsPage& page, CCanvasView& canvas)
{
    // Starting from a copy keeps the options that the page does not carry.
    CCanvasScenePainter::Options options = canvas.GridOptions();
    options.gridColor = page.m_crGrid;
    options.showGrid = page.m_bShowGrid != 0;
    options.showMargin = page.m_bShowMargin != 0;
    // A line style other than 0 or 1 leaves the canvas's own choice.
    if (page.m_nLineStyle == 0 || page.m_nLineStyle == 1) options.gridSolid = page.m_nLineStyle == 1;
    options.gridSpacing = CViewSettingsPage::SpacingFromText(page.m_strSpacing);
    canvas.SetGridOptions(options);
    canvas.SaveSettings(QString::fromLatin1(g_szSettingsKey));

    // The panel colour is part of the card.
    CCardDoc& doc = canvas.GetDocument();
    ARGB& panel = doc.m_panelColors[std::size_t(doc.m_nCurrentPanel - 1) % CCardDoc::PANEL_COUNT];
    // An unchanged colour must return here, before the edit that marks the card modified.
    if (panel == page.m_crPage) return;
    {
        // The block destroys the edit before the views are told to update.
        CCardEdit edit(doc, CCardEdit::Undo::None, CCardEdit::Modified::Mark);
        edit.Changed(nullptr, CCardEdit::Appearance);
        panel = page.m_crPage;
    }
    doc.UpdateAllViews(nullptr);
}
