#pragma once

class CCardDoc;
class CCmdTarget;

// Tools > Spelling: checks the card's texts with the Hunspell engine and the
// suggestion dialog.
class CSpellingCommand {
public:
    static void Bind(CCardDoc& document, CCmdTarget& target);
    static void OnToolsSpelling(CCardDoc& document);
};
