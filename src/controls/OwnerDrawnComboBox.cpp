/*
 * Gives the combo boxes one drawing path: the delegate for the open list and paintEvent for the
 * closed box both call the derived class's DrawItem. The protected helpers set pens, brushes and
 * fonts on the painter without restoring them, so a DrawItem that uses them should save and
 * restore it.
 */
#include "controls/OwnerDrawnComboBox.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QStylePainter>
#include <QtWidgets/QStyledItemDelegate>

namespace {

constexpr int kFontPoints = 9;
const char kFontFamily[] = "DejaVu Sans";

// The open list draws its items as the closed box does.
class OwnerDrawnItemDelegate : public QStyledItemDelegate {
public:
    explicit OwnerDrawnItemDelegate(COwnerDrawnComboBox& combo) : QStyledItemDelegate(&combo), m_combo(combo)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // DrawItem draws only outlines and contents, so the row's background is cleared first.
        painter->fillRect(option.rect, option.palette.color(QPalette::Base));
        m_combo.DrawItem(*painter, option.rect, index.row(), (option.state & QStyle::State_Selected) != 0);
    }

private:
    // The combo is also the delegate's parent, so the reference lasts as long as the delegate is
    // used.
    COwnerDrawnComboBox& m_combo;
};

} // namespace

COwnerDrawnComboBox::COwnerDrawnComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new OwnerDrawnItemDelegate(*this));
}

void COwnerDrawnComboBox::DrawSelectionFrame(QPainter& painter, const QRect& rect, bool selected) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette().color(selected ? QPalette::Highlight : QPalette::Base), 1));
    // In a rect of 100 by 20 at the origin the outline covers pixels 1 to 98 across and 1 to 18
    // down, one pixel inside each edge.
    painter.drawRect(
        QRect(rect.left() - kFrameA, rect.top() - kFrameA, rect.width() - kFrameB, rect.height() - kFrameB));
}

void COwnerDrawnComboBox::UseNameFont(QPainter& painter)
{
    QFont font(QString::fromLatin1(kFontFamily));
    font.setPointSize(kFontPoints);
    painter.setFont(font);
    painter.setPen(Qt::black);
}

void COwnerDrawnComboBox::DrawSwatchFrame(QPainter& painter, const QRect& swatch, const QBrush& fill)
{
    painter.setBrush(fill);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(swatch);
}

void COwnerDrawnComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws just the empty box and its arrow; DrawItem supplies the contents.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The closed box passes false, so its frame takes the base colour even when it has the focus.
    DrawItem(painter, field, currentIndex(), false);
}
