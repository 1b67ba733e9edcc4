#pragma once

#include <QtCore/QString>

// Message boxes and questions, reached from document code without widgets.
// The program installs a prompt that shows real dialogs; tests install a
// scripted one that records every text and answers from a script.

// Button sets and icons, combined with '|', as the framework spells them.
enum : unsigned {
    MB_OK = 0x0000,
    MB_OKCANCEL = 0x0001,
    MB_YESNOCANCEL = 0x0003,
    MB_YESNO = 0x0004,
    MB_ICONERROR = 0x0010,
    MB_ICONQUESTION = 0x0020,
    MB_ICONWARNING = 0x0030,
    MB_ICONINFORMATION = 0x0040,
    MB_TYPEMASK = 0x000F,
    MB_ICONMASK = 0x00F0,
};

// Answers.
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

class CPrompt {
public:
    virtual ~CPrompt();
    // Shows text with the buttons and icon of type; returns the answer.
    virtual int MessageBox(const QString& text, unsigned type, const QString& caption) = 0;

    // The prompt in use; never null (a quiet default answers the first button).
    static CPrompt& Current();
    // Installs prompt (not owned) and returns the one it replaces; null restores the default.
    static CPrompt* Install(CPrompt* prompt);
};

// The framework's message box: the caption is the program's name.
int AfxMessageBox(const QString& text, unsigned type = MB_OK);
