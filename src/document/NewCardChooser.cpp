/*
 * Holds the program's one chooser pointer, falling back to a chooser that cancels.
 */
#include "document/NewCardChooser.h"

#include "document/FixedNewCardChooser.h"

#include <utility>

namespace {

CNewCardChooser*& Installed()
{
    // Local to the function, so it is ready even if a static constructor elsewhere installs a
    // chooser.
    static CNewCardChooser* chooser = nullptr;
    return chooser;
}

} // namespace

CNewCardChooser::~CNewCardChooser() = default;

CNewCardChooser& CNewCardChooser::Current()
{
    // Made with the defaults: no answer, and no call to Install.
    static CFixedNewCardChooser cancel;
    return Installed() ? *Installed() : cancel;
}

CNewCardChooser* CNewCardChooser::Install(CNewCardChooser* chooser)
{
    return std::exchange(Installed(), chooser);
}
