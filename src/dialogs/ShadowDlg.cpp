/*
 * Edits a shadow's colour, transparency and offsets with a live preview. The control handlers
 * write each change straight into m_params and repaint the preview, which draws from m_params
 * alone. OnInitDialog carries the starting values the other way, into the controls, so m_params
 * has to be set before DoModal. The choice to apply the shadow to every element is read from its
 * check box only on OK.
 */
#include "dialogs/ShadowDlg.h"

#include "controls/SpinButtonCtrl.h"
#include "platform/core/Prompt.h"
#include "platform/ui/ColorPickerButton.h"
#include "properties/PageExchange.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// The preview square: its side, and how far its corner sits from the centre.
constexpr int kSquareSide = 40;
// Half the side, which centres the square in the preview.
constexpr int kSquareOffset = 20;
// The slider's highest position: alpha 5.
constexpr int kHighestPosition = 250;

} // namespace

// The controls are created without a parent; they pass to the dialog when the layouts holding them
// are joined to its main layout.
CShadowDlg::CShadowDlg(QWidget* parent)
    : QDialog(parent), m_pColorButton(new CColorPickerButton), m_pSlider(new QSlider),
      m_pTransparency(new QLabel), m_pOffsetX(new QLineEdit), m_pOffsetY(new QLineEdit),
      m_pUpDownX(new CSpinButtonCtrl), m_pUpDownY(new CSpinButtonCtrl),
      m_pApplyToAll(new QCheckBox(tr("Give every element this shadow"))), m_pPreview(new QWidget)
{
    setWindowTitle(tr("Shadow"));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Colour")), 0, 0);
    grid->addWidget(m_pColorButton, 0, 1);
    const auto offsetRow = [grid](int row, const QString& caption, QLineEdit* edit, CSpinButtonCtrl* upDown) {
        auto* box = new QHBoxLayout;
        box->setSpacing(0);
        box->addWidget(edit);
        box->addWidget(upDown);
        upDown->SetBuddy(edit);
        // The offsets change through the up-downs only.
        edit->setReadOnly(true);
        edit->setMaximumWidth(60);
        grid->addWidget(new QLabel(caption), row, 0);
        grid->addLayout(box, row, 1);
    };
    offsetRow(1, tr("Offset across"), m_pOffsetX, m_pUpDownX);
    offsetRow(2, tr("Offset down"), m_pOffsetY, m_pUpDownY);
    m_pPreview->setFixedSize(140, 110);
    m_pPreview->installEventFilter(this);
    auto* top = new QHBoxLayout;
    top->addLayout(grid);
    top->addWidget(m_pPreview);

    SetUpTransparencySlider(m_pSlider);
    // Set after the shared set-up, so this range is the one that stands. It ends at 250, which
    // keeps an alpha chosen with the slider at 5 or more.
    m_pSlider->setRange(0, kHighestPosition);
    m_pColorButton->EnableAutomaticEntry(true);
    m_pColorButton->SetAutomaticColor(AUTOMATIC_COLOR);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_pTransparency);
    layout->addWidget(m_pSlider);
    layout->addWidget(m_pApplyToAll);
    layout->addWidget(buttons);

    connect(m_pColorButton, &CColorPickerButton::ColorChosen, this, [this](int color, int) {
        // A signal raised while values are being exchanged is not a choice by the user and must
        // not be written back to m_params.
        if (!IsExchanging()) OnColorChanged(color);
    });
    connect(m_pSlider, &QSlider::valueChanged, this, [this] {
        if (!IsExchanging()) OnTransparencyChanged();
    });
    connect(m_pUpDownX, &CSpinButtonCtrl::DeltaPos, this, [this](int delta) { OnDeltaposOffset(0, delta); });
    connect(m_pUpDownY, &CSpinButtonCtrl::DeltaPos, this, [this](int delta) { OnDeltaposOffset(1, delta); });
}

CShadowDlg::~CShadowDlg() = default;

// The handlers change m_params as the user works, so it can hold altered values after IDCANCEL
// too; take it over only on IDOK.
int CShadowDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CShadowDlg::OnInitDialog()
{
    UpdateData(false);
    // Clamped before the cast to eight bits, where 300 would otherwise wrap round to 44.
    ShowTransparency(m_pSlider, m_pTransparency, std::uint8_t(std::clamp(m_params.alpha, 0, 255)),
                     kHighestPosition);
    ShowOffsets();
    m_bApplyToAll = 0;
}

void CShadowDlg::DoDataExchange(CDataExchange&)
{
    // Only fills the button. Nothing is read back here, since OnColorChanged has already stored
    // the choice; the mask keeps the 24 colour bits.
    m_pColorButton->SetColor(m_params.color & 0xFFFFFFu);
}

void CShadowDlg::OnColorChanged(int color)
{
    // The automatic entry is a marker and not a colour, so it is replaced by AUTOMATIC_COLOR;
    // other values are cut to 24 bits.
    m_params.color = color == CColorPickerButton::AUTOMATIC ? AUTOMATIC_COLOR : COLORREF(color) & 0xFFFFFFu;
    m_pPreview->update();
}

void CShadowDlg::OnTransparencyChanged()
{
    // The slider counts transparency while alpha counts opacity: position 0 gives 255, 100 gives
    // 155 and 250 gives 5.
    m_params.alpha = 255 - m_pSlider->value();
    m_pTransparency->setText(TransparencyText(m_pSlider->value()));
    m_pPreview->update();
}

void CShadowDlg::OnDeltaposOffset(int axis, int delta)
{
    int& offset = axis == 0 ? m_params.dx : m_params.dy;
    // The step is subtracted, so a delta of -1 raises the offset by one and a delta of 1 lowers
    // it. At either limit further steps change nothing.
    offset = std::clamp(offset - delta, -MAX_OFFSET, MAX_OFFSET);
    ShowOffsets();
    m_pPreview->update();
}

void CShadowDlg::ShowOffsets()
{
    m_pOffsetX->setText(QString::number(m_params.dx));
    m_pOffsetY->setText(QString::number(m_params.dy));
}

void CShadowDlg::accept()
{
    // Read before the base class closes the dialog, so the flag is ready when exec returns; after
    // Cancel it keeps the 0 from OnInitDialog.
    m_bApplyToAll = m_pApplyToAll->checkState() == Qt::Checked ? 1 : 0;
    UpdateData(true);
    QDialog::accept();
}

bool CShadowDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pPreview && event->type() == QEvent::Paint) {
        PaintPreview();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The element seen from above: a white square over its shadow.
void CShadowDlg::PaintPreview()
{
    QPainter painter(m_pPreview);
    const QRect client = m_pPreview->rect();
    // QRect's right and bottom are the last pixels inside, hence the added 1. In the preview of
    // 140 by 110 the centre is (70, 55) and the square starts at (50, 35).
    const int cx = (client.left() + client.right() + 1) / 2;
    const int cy = (client.top() + client.bottom() + 1) / 2;
    const QRect square(cx - kSquareOffset, cy - kSquareOffset, kSquareSide, kSquareSide);
    const int alpha = std::clamp(m_params.alpha, 0, 255);
    // Painted before the square, which then covers the part of the shadow beneath it. Offsets of 5
    // and 5 put the shadow's corner at (55, 40).
    painter.fillRect(square.translated(m_params.dx, m_params.dy),
                     QColorFromArgb(ArgbFromColorRef(m_params.color, alpha)));
    painter.fillRect(square, Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // Shrunk by one because drawRect reaches one pixel further, so the outline stays within the
    // square's 40 pixels.
    painter.drawRect(square.adjusted(0, 0, -1, -1));
}
