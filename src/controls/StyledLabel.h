#pragma once

#include "platform/core/ColorTypes.h"
#include "platform/core/Rect.h"

#include <QtCore/QBasicTimer>
#include <QtGui/QColor>
#include <QtGui/QCursor>
#include <QtGui/QFont>
#include <QtWidgets/QFrame>

#include <optional>
#include <vector>

class QPainter;

// A static text that paints itself: its own colours and font, a solid or
// banded gradient background, blinking, raised or sunk 3-D text, rotated text
// and three link modes (none, open the target, open a fixed prefix followed
// by the text). With the notify flag a click emits Clicked() instead of
// opening anything.
class CStyledLabel : public QFrame {
    Q_OBJECT
public:
    // The alignment styles of a static text.
    enum StaticStyle : unsigned {
        SS_LEFT = 0x0000,
        SS_CENTER = 0x0001,
        SS_RIGHT = 0x0002,
        SS_LEFTNOWORDWRAP = 0x000C,
        SS_TYPEMASK = 0x001F,
        SS_CENTERIMAGE = 0x0200,
    };
    enum LinkMode { LINK_NONE = 0, LINK_TARGET = 1, LINK_PREFIX = 2 };

    // One band of a gradient background: its rectangle and colour.
    struct SGradientBand {
        CRect rect;
        QColor color;
    };

    explicit CStyledLabel(const QString& text = {}, QWidget* parent = nullptr);
    ~CStyledLabel() override;

    CStyledLabel& SetBkColor(COLORREF color1, COLORREF color2 = 0, int mode = 0);
    CStyledLabel& SetTextColor(COLORREF color);
    CStyledLabel& SetText(const QString& text);
    CStyledLabel& SetFontBold(bool bold);
    CStyledLabel& SetFontName(const QString& faceName);
    CStyledLabel& SetFontUnderline(bool underline);
    CStyledLabel& SetFontItalic(bool italic);
    CStyledLabel& SetFontSize(int points);
    CStyledLabel& SetLink(bool link, bool notify);
    CStyledLabel& SetPrefixLink(bool link, bool notify);
    CStyledLabel& SetLinkCursor(const QCursor& cursor);
    CStyledLabel& SetLinkTarget(const QString& target);
    CStyledLabel& SetSunken(bool sunken);
    CStyledLabel& SetBorder(bool border);
    CStyledLabel& SetTransparent(bool transparent);
    CStyledLabel& SetBlinkText(bool blink);
    CStyledLabel& Set3DText(bool on, bool raised);
    CStyledLabel& Set3DTextColor(COLORREF color);
    CStyledLabel& SetRotation(int degrees, bool rotated);
    CStyledLabel& SetLogFont(const QFont& font);
    CStyledLabel& SetSystemBackground();
    // The static style bits (alignment, centre-image) of the label.
    CStyledLabel& SetStaticStyle(unsigned style);

    QString Text() const { return m_text; }
    int LinkMode() const { return m_nLinkMode; }
    const QFont& LogFont() const { return m_logFont; }
    bool IsBlinking() const { return m_blinkTimer.isActive(); }
    bool BlinkPhase() const { return m_bBlinkPhase; }

    // The bands DrawGradient paints: count cut to the width, the last band
    // reaching the right edge, colours advancing in 8.8 fixed point.
    static std::vector<SGradientBand> GradientBands(const CRect& rect, COLORREF start, COLORREF end,
                                                    int count);
    static void DrawGradient(QPainter& painter, const CRect& rect, COLORREF start, COLORREF end, int count);

    // The fixed prefix of the prefix link mode.
    static QString LinkPrefix();

signals:
    // The notify click (the parent's SLN_CLICKED).
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void RedrawWithParent();
    void OpenLink() const;
    int TextFlags() const;
    QColor CurrentTextColor() const;
    void DrawBackground(QPainter& painter, const QRect& client) const;
    void DrawText(QPainter& painter, const QRect& client) const;
    CStyledLabel& SetLinkMode(int mode, bool notify);

    QString m_text;
    QColor m_textColor;
    QColor m_3dColor{Qt::white};
    QColor m_sysBrush;
    std::optional<QColor> m_bkBrush;
    QFont m_logFont;
    QBasicTimer m_blinkTimer;
    bool m_bBlinkPhase = false;
    int m_nLinkMode = LINK_NONE;
    bool m_bTransparent = false;
    bool m_b3DText = false;
    bool m_bNotify = false;
    bool m_bRotated = false;
    int m_nRotation = 0;
    int m_nBlinkMode = 0;
    bool m_b3DRaised = false;
    int m_nBkMode = 0;
    COLORREF m_bkColor2 = 0;
    COLORREF m_bkColor1 = 0;
    QString m_strLinkTarget;
    unsigned m_nStyle = SS_LEFT;
};
