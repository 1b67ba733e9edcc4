/*
 * Shows a heading and a hint for when there is no single element to edit. The constructor stacks
 * two empty labels, and OnInitDialog gives them their colours, font and text.
 */
#include "properties/NoSelectionPage.h"

#include "controls/StyledLabel.h"

#include <QtWidgets/QVBoxLayout>

CNoSelectionPage::CNoSelectionPage(PageValues& values)
    : CPropertyPage(tr("Properties"), values), m_heading(new CStyledLabel({}, this)),
      m_text(new CStyledLabel({}, this))
{
    m_heading->setMinimumHeight(24);
    m_text->setMinimumHeight(90);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_text);
    // Takes up the spare height, so both labels stay at the top.
    layout->addStretch(1);
}

CNoSelectionPage::~CNoSelectionPage() = default;

void CNoSelectionPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The setters are chained, each call acting on the label the one before returned.
    m_heading->SetTextColor(0x0040FF)
        .SetBkColor(0xFFFFFF, 0, 0)
        .SetFontBold(true)
        .SetFontSize(10)
        .SetText(tr("No element selected"));
    m_text->SetTextColor(0xFF8000)
        .SetBkColor(0xFFFFFF, 0, 0)
        .SetFontSize(9)
        .SetText(tr("Click one element on the card to see and change its properties here. "
                    "With several selected, the arranging tools act on all of them."));
}
