#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

class QAbstractButton;
class QAbstractSlider;
class QComboBox;
class QLineEdit;
class QWidget;

// One exchange between a dialog's members and its controls: into the
// controls (m_bSaveAndValidate false) or back into the members. A value
// that does not validate tells the user, puts the focus on its control and
// fails the exchange.
class CDataExchange {
public:
    CDataExchange(QWidget& dialog, bool saveAndValidate)
        : m_pDlgWnd(&dialog), m_bSaveAndValidate(saveAndValidate)
    {
    }

    // Reports text, focuses control and ends the exchange (throws Failure).
    [[noreturn]] void Fail(QWidget* control, const QString& text);

    struct Failure {};

    QWidget* const m_pDlgWnd;
    const bool m_bSaveAndValidate;
};

void DDX_Text(CDataExchange& dx, QLineEdit* edit, QString& value);
// An integer field; a text that is not one fails the exchange.
void DDX_Text(CDataExchange& dx, QLineEdit* edit, int& value);
// A check box: 0 clear, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange& dx, QAbstractButton* box, int& value);
// A group of radio buttons: the index of the checked one, -1 for none.
void DDX_Radio(CDataExchange& dx, const QList<QAbstractButton*>& group, int& value);
void DDX_CBIndex(CDataExchange& dx, QComboBox* combo, int& value);
void DDX_Slider(CDataExchange& dx, QAbstractSlider* slider, int& value);

// A dialog or page whose members are exchanged with its controls. While an
// exchange runs the controls' signals are blocked (the framework's lockout),
// so writing a control does not call back into the page.
class CDataExchangeHost {
public:
    virtual ~CDataExchangeHost();

    // Controls into members (true) or members into controls (false); false
    // when a value did not validate.
    bool UpdateData(bool saveAndValidate = true);
    bool IsExchanging() const { return m_bExchanging; }

protected:
    virtual void DoDataExchange(CDataExchange& dx) = 0;
    // The widget whose controls are exchanged.
    virtual QWidget& ExchangeWidget() = 0;

private:
    bool m_bExchanging = false;
};
