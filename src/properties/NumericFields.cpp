/*
 * Watches a page's numeric edits and holds each to the bounds of its NumericFieldRule. Add hooks
 * an edit up twice: textChanged leads to OnChange and Change, and a loss of focus caught by
 * eventFilter leads to OnValidate and Validate. Both correct an edit through Write, which sets off
 * Change again on the new text, so handlers nest. Each handler opens an ApplyBatch on the page
 * before it does its work, and neither does anything while the page blocks notifications.
 */
#include "properties/NumericFields.h"

#include "properties/NumericText.h"
#include "properties/PropertyPage.h"

#include <QtGui/QFocusEvent>
#include <QtWidgets/QLineEdit>

#include <cstdint>

namespace PT = PropertyTexts;

NumericFieldRule NumericFieldRule::LineEdge()
{
    return {Shape::Plain,
            PT::kCoordinateLower,
            PT::kCoordinateUpper,
            PT::kLineEdgeChangeText,
            PT::kLineEdgeChangeText,
            PT::kCoordinateLower,
            PT::kCoordinateUpper,
            PT::kLineEdgeValidateText,
            PT::kLineEdgeValidateText,
            true};
}

NumericFieldRule NumericFieldRule::LineWidth()
{
    return {
        Shape::Plain,        PT::kLineWidthLower, PT::kLineWidthUpper, PT::kLineWidthText, PT::kLineWidthText,
        PT::kLineWidthLower, PT::kLineWidthUpper, PT::kLineWidthText,  PT::kLineWidthText, false};
}

NumericFieldRule NumericFieldRule::Coordinate()
{
    return {Shape::Plain,
            PT::kCoordinateLower,
            PT::kCoordinateUpper,
            PT::kPositionChangeText,
            PT::kPositionChangeText,
            PT::kCoordinateLower,
            PT::kCoordinateUpper,
            PT::kDefaultNumber,
            PT::kDefaultNumber,
            false};
}

NumericFieldRule NumericFieldRule::Size()
{
    // The null is changeBelow: a size below the bound is left alone while it is being typed and
    // replaced only when the edit is left.
    return {Shape::Size,          PT::kSizeLower, PT::kSizeUpper, nullptr,
            PT::kMaximumSizeText, PT::kSizeLower, PT::kSizeUpper, PT::kMinimumSizeText,
            PT::kMaximumSizeText, false};
}

NumericFieldRule NumericFieldRule::Angle()
{
    return {Shape::Angle,    PT::kAngleLower, PT::kAngleUpper,    PT::kDefaultNumber, PT::kDefaultNumber,
            PT::kAngleLower, PT::kAngleUpper, PT::kDefaultNumber, PT::kDefaultNumber, false};
}

CNumericFields::CNumericFields(CPropertyPage& page) : m_page(page) {}

CNumericFields::~CNumericFields() = default;

void CNumericFields::Add(QLineEdit* edit, const NumericFieldRule& rule)
{
    // Find hands out pointers into m_fields, and growing the vector can move its elements, so no
    // field may be added while a handler runs.
    m_fields.push_back({edit, rule});
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { OnChange(edit); });
}

void CNumericFields::AddPlace(const std::array<QLineEdit*, 5>& edits)
{
    Add(edits[0], NumericFieldRule::Coordinate());
    Add(edits[1], NumericFieldRule::Coordinate());
    Add(edits[2], NumericFieldRule::Size());
    Add(edits[3], NumericFieldRule::Size());
    Add(edits[4], NumericFieldRule::Angle());
}

const CNumericFields::Field* CNumericFields::Find(const QObject* edit) const
{
    for (const Field& field : m_fields) {
        if (field.edit == edit) return &field;
    }
    return nullptr;
}

void CNumericFields::OnChange(QLineEdit* edit)
{
    const Field* field = Find(edit);
    if (field == nullptr || m_page.NotificationsBlocked()) return;
    // Every apply the handler and the handlers nested in its writes make is one change.
    CPropertyPage::ApplyBatch batch(m_page);
    Change(*field);
}

void CNumericFields::OnValidate(QLineEdit* edit)
{
    const Field* field = Find(edit);
    if (field == nullptr || m_page.NotificationsBlocked()) return;
    CPropertyPage::ApplyBatch batch(m_page);
    Validate(*field);
}

bool CNumericFields::eventFilter(QObject* watched, QEvent* event)
{
    // A popup (the colour palette, a combo's list) takes the focus only for
    // its own time; the edit has not been left.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (const Field* field = Find(watched)) OnValidate(field->edit);
    }
    // The base returns false, so the edit still gets its own focus event.
    return QObject::eventFilter(watched, event);
}

void CNumericFields::Write(const Field& field, const QString& text)
{
    if (field.edit->text() == text) {
        // setText does not signal when the text is unchanged, so the handler is called directly.
        OnChange(field.edit);
    } else {
        field.edit->setText(text);
    }
}

void CNumericFields::CheckEndpoints(const Field& field, int value)
{
    if (!field.rule.endpointRule || m_page.ValidateEndpoints()) return;
    // The sum is made in 64 bits, so a value near the int limit cannot overflow. With four edges
    // of 10, this one becomes 15.
    Write(field, QString::number(std::int64_t(value) + 5));
}

void CNumericFields::Change(const Field& field)
{
    const NumericFieldRule& rule = field.rule;
    QString text = field.edit->text();
    if (rule.shape != NumericFieldRule::Shape::Size) {
        text = text.trimmed();
        if (text == QLatin1String(PT::kLoneSign) || text.isEmpty()) return;
    }
    const int value = LeadingInteger(FilterNumericText(text));
    // A replacement text has to lie within the change bounds itself; if it did not, the nested
    // handler would write it again without end.
    if (value < rule.changeLower) {
        if (rule.changeBelow == nullptr) return;
        Write(field, QString::fromLatin1(rule.changeBelow));
    } else if (value > rule.changeUpper) {
        Write(field, QString::fromLatin1(rule.changeAbove));
    }
    CheckEndpoints(field, value);
    m_page.ApplyPropertyPage(APPLY_NORMAL, field.edit);
}

void CNumericFields::Validate(const Field& field)
{
    const NumericFieldRule& rule = field.rule;
    const bool plain = rule.shape == NumericFieldRule::Shape::Plain;
    QString text = field.edit->text();
    if (plain) {
        text = text.trimmed();
        if (text == QLatin1String(PT::kLoneSign)) text.clear();
    }
    int value = 0;
    if (IsNumericText(text)) {
        // A number was range-checked on its way in; only a size is checked again.
        if (rule.shape != NumericFieldRule::Shape::Size) return;
        value = LeadingInteger(FilterNumericText(text));
    } else {
        text = FilterNumericText(text);
        // Runs the change handler on the cut text before the validate bounds are tested.
        Write(field, text);
        value = LeadingInteger(text);
    }
    if (value < rule.validateLower) {
        Write(field, QString::fromLatin1(rule.validateBelow));
    } else if (value > rule.validateUpper) {
        Write(field, QString::fromLatin1(rule.validateAbove));
    }
    // Comes after the range replacement, so the remainder is what stays in the edit. A C++
    // remainder keeps the sign: 725 gives 5 and -400 gives -40. 360 itself is not reduced, and a
    // value of 0 is written out as "0".
    if (rule.shape == NumericFieldRule::Shape::Angle && (value < -360 || value > 360 || value == 0))
        Write(field, QString::number(value % 360));
    CheckEndpoints(field, value);
}
