/*
 * Shows a modal message box described by MB_ flags and returns the matching ID code. MessageBox
 * hands type to IconOf and ButtonsOf, which each read their own bits, and AnswerOf translates the
 * pressed button back.
 */
#include "platform/ui/QtPrompt.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

namespace {

QMessageBox::Icon IconOf(unsigned type)
{
    // The mask drops the button bits, so MB_YESNO | MB_ICONWARNING gives Warning here and Yes and
    // No in ButtonsOf.
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ButtonsOf(unsigned type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    // A type not listed above still gets an OK button, so the box can be answered.
    default:
        return QMessageBox::Ok;
    }
}

int AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Cancel:
        return IDCANCEL;
    // Ok is the one remaining button that ButtonsOf offers, so it lands here.
    default:
        return IDOK;
    }
}

} // namespace

int CQtPrompt::MessageBox(const QString& text, unsigned type, const QString& caption)
{
    QMessageBox box(IconOf(type), caption, text, ButtonsOf(type), QApplication::activeWindow());
    const unsigned buttons = type & MB_TYPEMASK;
    // Closing the box answers as Cancel where there is one, else as the only or the last button.
    if (buttons == MB_YESNOCANCEL || buttons == MB_OKCANCEL)
        box.setEscapeButton(QMessageBox::Cancel);
    else if (buttons == MB_YESNO)
        box.setEscapeButton(QMessageBox::No);
    return AnswerOf(box.exec());
}
