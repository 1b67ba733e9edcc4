/*
 * Places a text editor over its parent, and hands the typed text back through one signal when the
 * edit ends. Esc, Tab, Backtab and loss of focus lead to End, which m_bEnded lets run only once.
 * Line breaks are LF inside the editor and CR LF outside it, converted in the constructor and in
 * Text.
 */
#include "controls/InPlaceEdit.h"

#include "platform/graphics/LogFont.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QTextOption>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kHeightAddend = 7;
constexpr int kBoldWeight = 700;

// ShortcutOverride comes before the key press; accepting it keeps a window shortcut on Esc or Tab
// from taking the key.
bool EndsTheEdit(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

} // namespace

CInPlaceEdit::CInPlaceEdit(QWidget* parent, const QRect& rect, const QFont& font, int hAlign,
                           const QString& text)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("inPlaceEdit"));
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setContextMenuPolicy(Qt::NoContextMenu);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setGeometry(rect);
    setFont(font);
    document()->setDocumentMargin(0);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(hAlign == 1 ? Qt::AlignHCenter : (hAlign == 2 ? Qt::AlignRight : Qt::AlignLeft));
    document()->setDefaultTextOption(option);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(shown);
    show();
    setFocus(Qt::OtherFocusReason);
    selectAll();
    ensureCursorVisible();
}

CInPlaceEdit::~CInPlaceEdit()
{
    // Destroyed with its window: nothing more is reported.
    m_bEnded = true;
}

// Height 12 at zoom 1.5 gives 19 * 1.5 = 28.5, so 28. The floor of 1 is needed because
// setPixelSize rejects zero and negative sizes.
int CInPlaceEdit::EditFontHeight(int lfHeight, float zoom)
{
    return std::max(1, int(std::trunc(float(lfHeight + kHeightAddend) * zoom)));
}

QFont CInPlaceEdit::EditFont(const LogFont& lf, float zoom)
{
    QFont font(lf.lfFaceName);
    font.setPixelSize(EditFontHeight(lf.lfHeight, zoom));
    font.setBold(lf.lfWeight >= kBoldWeight);
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    return font;
}

QString CInPlaceEdit::Text() const
{
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

Qt::Alignment CInPlaceEdit::TextAlignment() const
{
    return document()->defaultTextOption().alignment();
}

// The keys are caught here because QWidget's event handling uses Tab to move the focus before
// keyPressEvent is reached.
bool CInPlaceEdit::event(QEvent* event)
{
    if (EndsTheEdit(event)) {
        // Esc does not cancel: the edit ends with what was typed.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            // Giving the parent the focus can already end the edit through focusOutEvent; the call
            // to End below then does nothing.
            if (QWidget* parent = parentWidget()) parent->setFocus(Qt::OtherFocusReason);
            End();
        }
        return true;
    }
    return QPlainTextEdit::event(event);
}

void CInPlaceEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    End();
}

void CInPlaceEdit::End()
{
    if (m_bEnded) return;
    // Set before hide, which can take the focus away and so enter End again.
    m_bEnded = true;
    const QString text = Text();
    hide();
    // End runs inside this widget's own event handlers, so deletion must wait for the event loop.
    deleteLater();
    emit EndLabelEdit(text);
}
