/*
 * Forwards to the functions given at construction; the document and frame factories must be set,
 * since calling an empty std::function throws, while the command binder may be left out.
 */
#include "platform/ui/DocTemplate.h"

#include "platform/core/Document.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/MDIChildWnd.h"

CDocTemplate::CDocTemplate(Strings strings, DocumentFactory document, FrameFactory frame,
                           CommandBinder commands)
    : m_strings(std::move(strings)), m_document(std::move(document)), m_frame(std::move(frame)),
      m_commands(std::move(commands))
{
}

CMDIChildWnd* CDocTemplate::CreateNewFrame(CDocument& document, CCmdTarget* docCommands) const
{
    return m_frame(document, docCommands);
}

void CDocTemplate::BindCommands(CDocument& document, CCmdTarget& target) const
{
    if (m_commands) m_commands(document, target);
}

QString CDocTemplate::GetFilter() const
{
    // "Card" and ".pwc" give "Card (*.pwc)".
    return QStringLiteral("%1 (*%2)").arg(m_strings.filterName, m_strings.extension);
}
