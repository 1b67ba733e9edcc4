/*
 * Keeps sliders, their set-ups and the effect record in step, and decides when a preview is sent.
 * A change of position updates the label, the set-up and the record at once, while the event
 * filter waits for the end of the movement before it calls OnEndScroll. Derived classes make their
 * slider groups first, then fill in the set-ups, and place the dialog from OnInitDialog, which
 * DoModal runs before the event loop.
 */
#include "dialogs/EffectDialog.h"

#include "platform/core/Prompt.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

#include <algorithm>

namespace {

// The keys with which a slider moves itself.
bool IsSliderKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// A point in a gap between monitors belongs to no screen, so the primary one stands in.
QScreen* ScreenAt(QPoint point)
{
    QScreen* screen = QGuiApplication::screenAt(point);
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

} // namespace

CEffectDialog::CEffectDialog(QWidget* parent, PreviewSender send) : QDialog(parent), m_send(std::move(send))
{
}

CEffectDialog::~CEffectDialog() = default;

int CEffectDialog::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

// On a 1920 by 1080 screen at the origin, a cursor at (1800, 500) and a 400 by 300 frame give y
// 520 and x 1620, 300 from the right edge; the frame's width then pulls x in to 1520. A frame
// larger than the screen starts at its left or top edge.
QPoint CEffectDialog::Placement(QPoint cursor, QSize frame, const QRect& screen)
{
    const int right = screen.x() + screen.width();
    const int bottom = screen.y() + screen.height();
    int x = cursor.x();
    int y = cursor.y() + kBelowCursor;
    if (right - x < kFromEdge) x = right - kFromEdge;
    if (bottom - y < kFromEdge) y = bottom - kFromEdge;
    // A frame larger than the room left is moved in until it is all on the screen.
    x = std::max(screen.x(), std::min(x, right - frame.width()));
    y = std::max(screen.y(), std::min(y, bottom - frame.height()));
    return {x, y};
}

CEffectDialog::SliderGroup CEffectDialog::MakeSliderGroup()
{
    // The index is taken before the lists grow and is captured by the slot, so groups and set-ups
    // must stay parallel and in order of creation.
    const int index = int(m_groups.size());
    SliderGroup group{new QSlider(Qt::Horizontal, this), new QLabel(this), new QLabel(this)};
    group.slider->setTickPosition(QSlider::TicksBelow);
    group.slider->setMinimumWidth(180);
    group.slider->installEventFilter(this);
    // Room for the widest expected number keeps the row from shifting as the digits change.
    group.value->setMinimumWidth(group.value->fontMetrics().horizontalAdvance(QStringLiteral("-0000")));
    group.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(group.slider, &QSlider::valueChanged, this,
            [this, index](int position) { OnSliderPosition(index, position); });
    m_groups.append(group);
    m_setups.append(EffectSliderSetup{});
    return group;
}

QDialogButtonBox* CEffectDialog::MakeButtons()
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK goes through the virtual OnOK, so a derived dialog can complete the record before it
    // closes.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttons;
}

void CEffectDialog::SetSliderSetup(int index, const EffectSliderSetup& setup)
{
    m_setups[index] = setup;
}

void CEffectDialog::SetUpSlider(int index)
{
    const SliderGroup& group = m_groups[index];
    // A copy is needed, because setRange can move the slider and so overwrite the stored position.
    // With a slider at 0 and a set-up of 10 to 50 starting at 30, setRange stores 10, but the copy
    // still holds 30.
    const EffectSliderSetup setup = m_setups[index];
    group.slider->setTickInterval(setup.ticFrequency);
    group.slider->setSingleStep(setup.lineSize);
    group.slider->setPageStep(setup.pageSize);
    group.slider->setRange(setup.minimum, setup.maximum);
    group.slider->setValue(setup.position);
    // setValue emits nothing when the value is unchanged, as with a start at 0, so the label and
    // the record are filled here explicitly.
    OnSliderPosition(index, group.slider->value());
}

void CEffectDialog::OnSliderPosition(int index, int position)
{
    // The slider keeps itself within its range and moves one line size per
    // arrow key; its position goes into the set-up and the record.
    m_groups[index].value->setText(QString::number(position));
    m_setups[index].position = position;
    int* values[] = {&m_params.value1, &m_params.value2, &m_params.value3};
    if (index < 3) *values[index] = position;
}

void CEffectDialog::Preview()
{
    if (m_send) m_send(m_nEffect, m_params);
}

bool CEffectDialog::eventFilter(QObject* watched, QEvent* event)
{
    const bool slider = std::any_of(m_groups.begin(), m_groups.end(),
                                    [watched](const SliderGroup& g) { return g.slider == watched; });
    // The filter only watches: events still pass on, so the slider handles them as usual.
    if (!slider || !static_cast<QWidget*>(watched)->isEnabled()) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) OnEndScroll();
        break;
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat also produces release events while a key is held; they are skipped so that
        // only the real release previews.
        if (!key->isAutoRepeat() && IsSliderKey(key->key())) OnEndScroll();
        break;
    }
    case QEvent::Wheel:
        // The slider moves once it has the event: the preview follows it.
        QTimer::singleShot(0, this, [this] { OnEndScroll(); });
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void CEffectDialog::PlaceNearCursor()
{
    // The size must be settled first, since the placement depends on it.
    adjustSize();
    const QPoint cursor = QCursor::pos();
    move(Placement(cursor, frameGeometry().size(), ScreenAt(cursor)->availableGeometry()));
    m_bPlaced = true;
}

void CEffectDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_bPlaced) return;
    // The window frame is known once the dialog is shown: it stays on the screen whole.
    QTimer::singleShot(0, this, [this] {
        const QRect frame = frameGeometry();
        // Placement adds kBelowCursor again, so it is taken off first: a frame top at 520 goes in
        // as 500 and comes back as 520, leaving a frame that fits where it is.
        const QPoint corner = Placement(frame.topLeft() - QPoint(0, kBelowCursor), frame.size(),
                                        ScreenAt(frame.center())->availableGeometry());
        if (corner != frame.topLeft()) move(corner);
    });
}
