#pragma once

#include "properties/PropertyPage.h"

class CStyledLabel;

// The only page while no single element is selected: a heading and an
// explanation; it edits nothing.
class CNoSelectionPage : public CPropertyPage {
    Q_OBJECT
public:
    explicit CNoSelectionPage(PageValues& values);
    ~CNoSelectionPage() override;

    CStyledLabel* Heading() const { return m_heading; }
    CStyledLabel* Explanation() const { return m_text; }

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange&) override {}

private:
    CStyledLabel* m_heading; // children of the page
    CStyledLabel* m_text;
};
