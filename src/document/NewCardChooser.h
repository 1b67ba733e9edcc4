#pragma once

#include "platform/core/Size.h"

#include <QtCore/QString>

#include <optional>

// What the new-card dialog answers with OK: the sheet (hundredths of an
// inch), the fold layout and the template card to start from.
struct NewCardSettings {
    CSize sheet;
    int layout = 0;
    // The template's card file, extension included; empty for a blank card.
    QString templatePath;
};

// Shows the new-card dialog for the document. The program installs the real
// dialog; until one is installed a stand-in answers Cancel.
class CNewCardChooser {
public:
    virtual ~CNewCardChooser();
    // The settings chosen, or nothing when the dialog was cancelled.
    virtual std::optional<NewCardSettings> Choose() = 0;

    // The chooser in use; never null.
    static CNewCardChooser& Current();
    // Installs chooser (not owned) and returns the one it replaces; null restores the stand-in.
    static CNewCardChooser* Install(CNewCardChooser* chooser);
};
