#pragma once

#include "platform/core/ColorTypes.h"
#include "platform/ui/DataExchange.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <array>
#include <cstdint>

class CColorPickerButton;
class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
struct PageValues;

// Exchange helpers the property pages share.

// The place edits of the position and text pages: x, y, width, height, angle.
enum PlaceField : int { FIELD_X, FIELD_Y, FIELD_WIDTH, FIELD_HEIGHT, FIELD_ANGLE, FIELD_COUNT };
using PlaceEdits = std::array<QLineEdit*, FIELD_COUNT>;
// The five as integer texts, in their order.
void DDX_Place(CDataExchange& dx, const PlaceEdits& edits, PageValues& values);
// Edits are disabled while the lock box is checked (or indeterminate).
template <class Edits> void EnableUnlessLocked(const QAbstractButton* lock, const Edits& edits);

// A combo's selection: an entry selected sets value, no selection leaves it.
void DDX_CBIndexKept(CDataExchange& dx, QComboBox* combo, int& value);
// A radio group: a checked button sets value, none checked leaves it.
void DDX_RadioKept(CDataExchange& dx, const QList<QAbstractButton*>& group, int& value);
// A colour button shows the colour (its alpha dropped) in both directions;
// the colour itself changes only through the button's notification.
void DDX_ColorButton(CDataExchange& dx, CColorPickerButton* button, ARGB color);
// A transparency slider in both directions: position 255 - opacity, kept
// within 0-250, and its label; the opacity changes only through the
// slider's notification.
void DDX_Transparency(CDataExchange& dx, QSlider* slider, QLabel* label, std::uint8_t opacity);

// The five dash styles of the outline and line pages, in their order.
void FillDashCombo(QComboBox* combo);

// The slider's range 0-255, ticks every 20, line step 5, page step 10.
void SetUpTransparencySlider(QSlider* slider);
// The label beside a transparency slider at position.
QString TransparencyText(int position);
// Shows position 255 - opacity, within 0-255, on the slider and its label.
void ShowTransparency(QSlider* slider, QLabel* label, std::uint8_t opacity, int highest);
