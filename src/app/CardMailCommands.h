#pragma once

class CCardDoc;
class CCmdTarget;

// Sending a card by mail (File > Send and the navigation strip's Mail
// button): the card's panels composed into one picture at 100 pixels an
// inch, handed to the desktop's mail program as the attachment of a new
// message, or left at a path of the user's. The card keeps its file name
// and its modified state.
class CCardMailCommands {
public:
    // The extension of the picture, appended to a name that has none.
    static constexpr char MAIL_PICTURE_EXTENSION[] = ".png";

    static void Bind(CCardDoc& document, CCmdTarget& target);
    static void OnSendCardByMail(CCardDoc& document);
};
