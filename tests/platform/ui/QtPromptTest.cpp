// The real message box: the icon and buttons the type asks for, and the
// answer of the button pressed.
#include "platform/ui/QtPrompt.h"

#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <gtest/gtest.h>

namespace {

// One row of the table: the type passed in, the icon and buttons it must produce, the button to
// press and the answer that press must return.
struct Case {
    unsigned type;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton press;
    int answer;
};

class QtPrompt : public ::testing::TestWithParam<Case> {};

TEST_P(QtPrompt, ShowsTheIconAndButtonsAndAnswersWithThePressedButton)
{
    const Case& c = GetParam();
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons shownButtons;
    QString shownText;
    // MessageBox blocks in an event loop of its own, so the press is queued beforehand. The zero
    // timer fires inside that loop, when the box is the active modal widget. Without it the call
    // would wait for a user.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The properties are copied out while the box exists, because the click below ends it and
        // lets MessageBox return.
        shownIcon = box->icon();
        shownButtons = box->standardButtons();
        shownText = box->text();
        box->button(c.press)->click();
    });
    CQtPrompt prompt;
    EXPECT_EQ(prompt.MessageBox(QStringLiteral("Text"), c.type, QStringLiteral("Caption")), c.answer);
    EXPECT_EQ(shownIcon, c.icon);
    EXPECT_EQ(shownButtons, c.buttons);
    EXPECT_EQ(shownText, "Text");
}

// The rows with several buttons press No, Cancel and OK in turn, so a fixed answer could not pass
// them. MB_OK appears with and without an icon to show that the icon bits leave the buttons alone.
INSTANTIATE_TEST_SUITE_P(
    Types, QtPrompt,
    ::testing::Values(
        Case{MB_OK | MB_ICONERROR, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, IDOK},
        Case{MB_OK, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, IDOK},
        Case{MB_OK | MB_ICONINFORMATION, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok, IDOK},
        Case{MB_YESNO | MB_ICONQUESTION, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
             QMessageBox::No, IDNO},
        Case{MB_YESNOCANCEL | MB_ICONWARNING, QMessageBox::Warning,
             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel, IDCANCEL},
        Case{MB_OKCANCEL, QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
             IDOK}));

} // namespace
