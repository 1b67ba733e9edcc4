#pragma once

#include "output/CardFormatDlg.h"
#include "output/TemplateFolder.h"

#include <QtGui/QImage>

#include <vector>

class CStyledLabel;
class QFrame;
class QPushButton;

// The dialog shown for every new card: an optional template with its
// preview, the sheet and the fold layout. The document reads the sheet,
// the layout and the template path after OK.
class CNewCardDlg : public CCardFormatDlg {
    Q_OBJECT
public:
    explicit CNewCardDlg(QWidget* parent = nullptr);
    ~CNewCardDlg() override;

    void OnInitDialog() override;

    // The chosen template's card file with its extension; empty for a blank card.
    QString m_strTemplatePath;

    void UpdatePreview();
    void OnDeleteTemplate();
    bool HasPreview() const { return !m_preview.isNull(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildTemplateControls();
    void FillTemplateList();
    void SelectFirstTemplate();
    void PaintPreview();
    void ShowTemplateHelp();
    void UpdateDeleteButton();
    const STemplateEntry* SelectedTemplate() const;

    std::vector<STemplateEntry> m_templates; // the list's entries after the blank card
    QImage m_preview;
    QListWidget* m_listTemplates = nullptr;
    QFrame* m_previewFrame = nullptr;
    QPushButton* m_deleteButton = nullptr;
    CStyledLabel* m_link = nullptr;
};
