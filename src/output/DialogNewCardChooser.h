#pragma once

#include "document/NewCardChooser.h"

// Asks for a new card's sheet, layout and template with the new-card dialog.
// The program installs one for its lifetime.
class CDialogNewCardChooser final : public CNewCardChooser {
public:
    CDialogNewCardChooser();
    ~CDialogNewCardChooser() override;
    CDialogNewCardChooser(const CDialogNewCardChooser&) = delete;
    CDialogNewCardChooser& operator=(const CDialogNewCardChooser&) = delete;

    std::optional<NewCardSettings> Choose() override;

private:
    CNewCardChooser* m_previous;
};
