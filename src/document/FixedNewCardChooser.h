#pragma once

#include "document/NewCardChooser.h"

// A new-card chooser that gives one fixed answer: the settings it was made
// with, or Cancel when made without. Installs itself for its lifetime when asked.
class CFixedNewCardChooser final : public CNewCardChooser {
public:
    explicit CFixedNewCardChooser(std::optional<NewCardSettings> answer = std::nullopt, bool install = false);
    ~CFixedNewCardChooser() override;
    CFixedNewCardChooser(const CFixedNewCardChooser&) = delete;
    CFixedNewCardChooser& operator=(const CFixedNewCardChooser&) = delete;

    std::optional<NewCardSettings> Choose() override { return m_answer; }

private:
    std::optional<NewCardSettings> m_answer;
    bool m_installed;
    CNewCardChooser* m_previous = nullptr;
};
