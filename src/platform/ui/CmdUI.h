#pragma once

#include <QtCore/QString>

#include <optional>

class QAction;

// What an update handler says about one command: enabled, checked and its
// text. The router gives it to the command's handler and then applies it to
// the command's action (menu items and buttons alike).
class CCmdUI {
public:
    explicit CCmdUI(int id) : m_nID(id) {}

    void Enable(bool enable = true) { m_bEnabled = enable; }
    // 0 clear, 1 checked (2, indeterminate, shows as checked).
    void SetCheck(int check = 1) { m_nCheck = check; }
    void SetText(const QString& text) { m_strText = text; }
    // Shows or hides the command's items (the recent-file entries use it).
    void SetVisible(bool visible) { m_bVisible = visible; }

    bool IsEnabled() const { return m_bEnabled; }
    std::optional<int> GetCheck() const { return m_nCheck; }
    const std::optional<QString>& GetText() const { return m_strText; }
    bool IsVisible() const { return m_bVisible; }

    // Writes the state into action; a check state makes it checkable.
    void Apply(QAction& action) const;

    const int m_nID;

private:
    bool m_bEnabled = true;
    std::optional<int> m_nCheck;
    std::optional<QString> m_strText;
    bool m_bVisible = true;
};
