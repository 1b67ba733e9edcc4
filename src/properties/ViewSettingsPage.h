#pragma once

#include "platform/core/ColorTypes.h"
#include "platform/ui/DataExchange.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

class CColorComboBox;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QRadioButton;

// The page of the canvas's view settings: grid colour, the colour of the
// panel being edited, grid and margin frame on or off, grid spacing and
// dotted or solid grid lines. The canvas fills the members before the sheet
// opens and reads them back after OK; the page binds its controls and
// enables the grid's colour and spacing lists while the grid is on.
class CViewSettingsPage : public QWidget, public CDataExchangeHost {
    Q_OBJECT
public:
    explicit CViewSettingsPage(QWidget* parent = nullptr);

    // The spacings the list offers; the third is the page's default.
    static QStringList SpacingTexts();
    // The spacing a text gives: its leading digits, 0 when it has none.
    static int SpacingFromText(const QString& text);

    // The exchange into the controls, the spacing list's selection and the
    // grid lists' enabling.
    bool OnInitDialog();
    // The grid check box was clicked.
    void OnShowGridClicked();

    CColorComboBox* m_comboGridColor;
    ARGB m_crGrid = 0xFF000000u;
    CColorComboBox* m_comboPageColor;
    ARGB m_crPage = 0xFF000000u;
    int m_bShowGrid = 0;
    int m_bShowMargin = 0;
    QComboBox* m_comboSpacing;
    QString m_strSpacing;
    // 0 dotted lines, 1 solid lines.
    int m_nLineStyle = 0;
    QCheckBox* m_btnShowGrid;
    QCheckBox* m_btnMargin;
    QRadioButton* m_btnLineStyle;
    QRadioButton* m_btnSolidLines;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    QWidget& ExchangeWidget() override { return *this; }
};
