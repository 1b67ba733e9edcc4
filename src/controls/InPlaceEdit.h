#pragma once

#include <QtWidgets/QPlainTextEdit>

struct LogFont;

// A plain multi-line edit opened right over a text element to retype it.
// Enter adds a line; Esc and Tab end the edit and keep the text, as does any
// loss of the keyboard focus. When it ends it reports its text once, with
// its line breaks as CR LF, and deletes itself.
class CInPlaceEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int IDC_INPLACE_EDIT = 1001;

    // Over rect (in the parent's pixels) in font, aligned 0 left, 1 centred
    // or 2 right, holding text; it takes the focus with all its text selected.
    CInPlaceEdit(QWidget* parent, const QRect& rect, const QFont& font, int hAlign, const QString& text);
    ~CInPlaceEdit() override;

    // The element's font at the zoom: its height grown by 7 and scaled,
    // truncated, in pixels.
    static QFont EditFont(const LogFont& lf, float zoom);
    static int EditFontHeight(int lfHeight, float zoom);
    // The text with its line breaks as CR LF.
    QString Text() const;
    Qt::Alignment TextAlignment() const;
    // Ends the edit with what was typed, as a loss of the focus does.
    void End();

signals:
    // The edit ended with this text (line breaks as CR LF).
    void EndLabelEdit(const QString& text);

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_bEnded = false;
};
