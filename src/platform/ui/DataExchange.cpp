/*
 * Moves values between variables and widgets, the direction given by m_bSaveAndValidate.
 * UpdateData blocks the controls' signals, then calls DoDataExchange, which can pass each pair to
 * a DDX function. A value that does not validate leaves through Fail as an exception, which
 * UpdateData turns into false.
 */
#include "platform/ui/DataExchange.h"

#include "platform/core/Prompt.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <memory>
#include <vector>

void CDataExchange::Fail(QWidget* control, const QString& text)
{
    AfxMessageBox(text, MB_OK | MB_ICONWARNING);
    if (control != nullptr) control->setFocus();
    throw Failure{};
}

void DDX_Text(CDataExchange& dx, QLineEdit* edit, QString& value)
{
    if (dx.m_bSaveAndValidate)
        value = edit->text();
    else
        edit->setText(value);
}

void DDX_Text(CDataExchange& dx, QLineEdit* edit, int& value)
{
    if (!dx.m_bSaveAndValidate) {
        edit->setText(QString::number(value));
        return;
    }
    bool ok = false;
    // Outer blanks are allowed, so " 12 " gives 12; an empty text fails. value is written only
    // after the check and keeps its old number on failure.
    const int number = edit->text().trimmed().toInt(&ok);
    if (!ok) dx.Fail(edit, QCoreApplication::translate("CDataExchange", "Please enter an integer."));
    value = number;
}

void DDX_Check(CDataExchange& dx, QAbstractButton* box, int& value)
{
    // Null for a button that is not a QCheckBox; such a button yields only 0 or 1, and a 2 written
    // to it shows as checked.
    auto* tristate = qobject_cast<QCheckBox*>(box);
    if (dx.m_bSaveAndValidate) {
        value = tristate != nullptr && tristate->checkState() == Qt::PartiallyChecked
                    ? 2
                    : (box->isChecked() ? 1 : 0);
    } else if (tristate != nullptr && value == 2) {
        tristate->setTristate(true);
        tristate->setCheckState(Qt::PartiallyChecked);
    } else {
        box->setChecked(value != 0);
    }
}

void DDX_Radio(CDataExchange& dx, const QList<QAbstractButton*>& group, int& value)
{
    if (dx.m_bSaveAndValidate) {
        // Stays -1 when no button is checked; if several are, the last one counts.
        value = -1;
        for (int i = 0; i < group.size(); ++i) {
            if (group[i]->isChecked()) value = i;
        }
        return;
    }
    for (int i = 0; i < group.size(); ++i)
        group[i]->setChecked(i == value);
}

void DDX_CBIndex(CDataExchange& dx, QComboBox* combo, int& value)
{
    if (dx.m_bSaveAndValidate)
        value = combo->currentIndex();
    else
        combo->setCurrentIndex(value);
}

void DDX_Slider(CDataExchange& dx, QAbstractSlider* slider, int& value)
{
    if (dx.m_bSaveAndValidate)
        value = slider->value();
    else
        slider->setValue(value);
}

CDataExchangeHost::~CDataExchangeHost() = default;

bool CDataExchangeHost::UpdateData(bool saveAndValidate)
{
    // Refuses a nested call, such as one made while Fail's message box is open. False then does
    // not mean that a value was wrong.
    if (m_bExchanging) return false;
    QWidget& widget = ExchangeWidget();
    // The blockers last until the function returns, so they cover Fail's message box too. The
    // search takes in nested children, but not the widget itself.
    std::vector<std::unique_ptr<QSignalBlocker>> lockout;
    for (QWidget* control : widget.findChildren<QWidget*>())
        lockout.push_back(std::make_unique<QSignalBlocker>(control));
    m_bExchanging = true;
    CDataExchange dx(widget, saveAndValidate);
    bool ok = true;
    try {
        DoDataExchange(dx);
    } catch (const CDataExchange::Failure&) {
        // Members stored before the failure keep their new values; nothing is rolled back.
        ok = false;
    }
    m_bExchanging = false;
    return ok;
}
