#pragma once

#include <QtWidgets/QWidget>

class QGridLayout;

// The card window's client: a fixed grid of two rows and three columns with
// one-pixel gaps and a sunken one-pixel border. Column 0 is 80 pixels wide,
// column 1 20, row 0 20 high; column 2 and row 1 take the rest.
class CThinSplitterWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int ROWS = 2;
    static constexpr int COLUMNS = 3;

    explicit CThinSplitterWnd(QWidget* parent = nullptr);
    ~CThinSplitterWnd() override;

    // Puts pane (taken over) at row, column.
    void SetPane(int row, int column, QWidget* pane);
    QWidget* GetPane(int row, int column) const;
    void SetColumnInfo(int column, int width);
    void SetRowInfo(int row, int height);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QGridLayout* m_pGrid;
    QWidget* m_panes[ROWS][COLUMNS] = {};
};
