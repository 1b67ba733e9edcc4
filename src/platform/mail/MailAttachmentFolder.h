#pragma once

#include <QtCore/QString>

// Where the pictures handed to the mail program are written: a private
// temporary folder (the user's alone) that lives until the program ends,
// since the mail program reads an attachment after the hand-off returned,
// often only when the message is sent.
class CMailAttachmentFolder {
public:
    // A new, empty folder inside it for the attachments of one message, so
    // that a later message never replaces the file of one still open under
    // the same name. Empty when it cannot be made.
    static QString NewMessageFolder();
};
