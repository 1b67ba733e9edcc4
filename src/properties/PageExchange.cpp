/*
 * Moves values between the controls of the property pages and their stored values, with the
 * exchange object's m_bSaveAndValidate giving the direction. The "kept" helpers refuse to store a
 * missing selection. The colour and transparency helpers only show a value, whatever the
 * direction.
 */
#include "properties/PageExchange.h"

#include "platform/ui/ColorPickerButton.h"
#include "properties/PageValues.h"
#include "properties/PropertyTexts.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>

#include <algorithm>

void DDX_Place(CDataExchange& dx, const PlaceEdits& edits, PageValues& values)
{
    DDX_Text(dx, edits[FIELD_X], values.x);
    DDX_Text(dx, edits[FIELD_Y], values.y);
    DDX_Text(dx, edits[FIELD_WIDTH], values.width);
    DDX_Text(dx, edits[FIELD_HEIGHT], values.height);
    DDX_Text(dx, edits[FIELD_ANGLE], values.angle);
}

template <class Edits> void EnableUnlessLocked(const QAbstractButton* lock, const Edits& edits)
{
    // A check box is asked for its full state, so anything but unchecked locks the edits; another
    // kind of button knows only checked or not.
    const auto* box = qobject_cast<const QCheckBox*>(lock);
    const bool locked = box != nullptr ? box->checkState() != Qt::Unchecked : lock->isChecked();
    for (QLineEdit* edit : edits)
        edit->setEnabled(!locked);
}
// The template's body is in this file alone, so each array type that callers elsewhere pass needs
// a line here, or the program does not link.
template void EnableUnlessLocked(const QAbstractButton*, const PlaceEdits&);
template void EnableUnlessLocked(const QAbstractButton*, const std::array<QLineEdit*, 4>&);

void DDX_CBIndexKept(CDataExchange& dx, QComboBox* combo, int& value)
{
    if (!dx.m_bSaveAndValidate) {
        // An index of -1 clears the selection; saving then skips it and leaves the value as it
        // was.
        combo->setCurrentIndex(value);
    } else if (combo->currentIndex() >= 0) {
        value = combo->currentIndex();
    }
}

void DDX_RadioKept(CDataExchange& dx, const QList<QAbstractButton*>& group, int& value)
{
    // DDX_Radio works on a copy, so a negative result for an unchecked group never reaches the
    // value.
    int checked = value;
    DDX_Radio(dx, group, checked);
    if (checked >= 0) value = checked;
}

void DDX_ColorButton(CDataExchange&, CColorPickerButton* button, ARGB color)
{
    button->SetColor(ColorRefFromArgb(color));
}

void DDX_Transparency(CDataExchange&, QSlider* slider, QLabel* label, std::uint8_t opacity)
{
    // The slider itself goes to 255, but here it is held at 250: opacity 0 gives 255 and is shown
    // as 250.
    ShowTransparency(slider, label, opacity, 250);
}

void FillDashCombo(QComboBox* combo)
{
    // The index in the combo is stored as the dash style, so the order of the entries must not
    // change.
    combo->addItems({QComboBox::tr("Solid"), QComboBox::tr("Dash"), QComboBox::tr("Dot"),
                     QComboBox::tr("Dash dot"), QComboBox::tr("Dash dot dot")});
}

void SetUpTransparencySlider(QSlider* slider)
{
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 255);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(20);
    slider->setSingleStep(5);
    slider->setPageStep(10);
}

QString TransparencyText(int position)
{
    return QString::fromLatin1(PropertyTexts::kTransparencyPrefix) + QString::number(position) +
           QString::fromLatin1(PropertyTexts::kTransparencySuffix);
}

void ShowTransparency(QSlider* slider, QLabel* label, std::uint8_t opacity, int highest)
{
    const int position = std::clamp(255 - int(opacity), 0, highest);
    // Without the blocker, setting the slider would look like a move by the user, and a position
    // cut to the highest could come back as a changed opacity. The label is therefore set
    // directly.
    const QSignalBlocker blocker(slider);
    slider->setValue(position);
    label->setText(TransparencyText(position));
}
