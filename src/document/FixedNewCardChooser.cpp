/*
 * Remembers the chooser it displaces and puts that one back when destroyed, so nested installed
 * instances must end in reverse order.
 */
#include "document/FixedNewCardChooser.h"

CFixedNewCardChooser::CFixedNewCardChooser(std::optional<NewCardSettings> answer, bool install)
    : m_answer(std::move(answer)), m_installed(install)
{
    if (m_installed) m_previous = Install(this);
}

CFixedNewCardChooser::~CFixedNewCardChooser()
{
    if (m_installed) Install(m_previous);
}
