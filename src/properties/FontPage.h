#pragma once

#include "platform/core/ColorTypes.h"
#include "platform/graphics/LogFont.h"
#include "properties/PropertyPage.h"

#include <QtCore/QStringList>

class CColorPickerButton;
class QCheckBox;
class QComboBox;
class QLabel;

// The second page of a text: the font's face, size in points, style,
// strike-out and underline, the text colour, and a preview. A font height
// counts in points, so a size and the height it is stored as are the same
// number. Every change applies at once.
class CFontPage : public CPropertyPage {
    Q_OBJECT
public:
    // The colour the button's automatic entry stands for.
    static constexpr COLORREF AUTOMATIC_COLOR = 0x000000;
    // A face name is cut to this many bytes of its card form.
    static constexpr int MAX_FACE_BYTES = 31;
    // A size text longer than this does not exchange.
    static constexpr int MAX_SIZE_CHARS = 32;

    explicit CFontPage(PageValues& values);
    ~CFontPage() override;

    // The sizes listed, smallest first; the first and the last also bound
    // the sizes a font is built with.
    static const QStringList& SizeTexts();

    // The page's texts from a font (the values' font when loaded).
    void SetLogFont(const LogFont& font);
    void OnElementLoaded() override;
    // A font control changed: the font built from the controls, shown in the
    // preview and applied.
    void OnFontChange(const QObject* typedIn = nullptr);

    QComboBox* FaceCombo() const { return m_pFaceCombo; }
    QComboBox* SizeCombo() const { return m_pSizeCombo; }
    QComboBox* StyleCombo() const { return m_pStyleCombo; }
    QCheckBox* StrikeOutCheck() const { return m_pStrikeOut; }
    QCheckBox* UnderlineCheck() const { return m_pUnderline; }
    CColorPickerButton* ColorButton() const { return m_pColorButton; }
    QLabel* Preview() const { return m_pPreview; }

    // The page's texts as last exchanged.
    QString m_strFace;
    QString m_strSize;
    QString m_strStyle;
    int m_bStrikeOut = 0;
    int m_bUnderline = 0;
    // The names of the four styles, as the style list shows them; a style
    // text holding a name stands for it.
    QString m_strRegular;
    QString m_strBold;
    QString m_strItalic;
    QString m_strBoldItalic;

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnColorChanged(int color);
    // The preview in the values' font.
    void ShowPreview();

    QLabel* m_pPreview; // children of the page
    QComboBox* m_pStyleCombo;
    QComboBox* m_pSizeCombo;
    QComboBox* m_pFaceCombo;
    QCheckBox* m_pStrikeOut;
    QCheckBox* m_pUnderline;
    CColorPickerButton* m_pColorButton;
};
