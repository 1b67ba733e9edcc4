/*
 * Sorts the start-up arguments into flags and parameters in one pass, each handled in the light of
 * those before it. Parameters after the file name count only once a print-to flag has been seen.
 */
#include "platform/ui/CommandLineInfo.h"

void CCommandLineInfo::ParseCommandLine(const QStringList& args)
{
    for (const QString& arg : args) {
        // "/p" is a flag, "/home/card.pwc" or "/card.pwc" a file.
        const bool slashFlag = arg.startsWith(QLatin1Char('/')) && arg.size() > 1 &&
                               arg.indexOf(QLatin1Char('/'), 1) < 0 && !arg.contains(QLatin1Char('.'));
        const bool dashFlag = arg.startsWith(QLatin1Char('-')) && arg.size() > 1;
        if (slashFlag || dashFlag) {
            ParseFlag(arg);
        } else {
            ParseParam(arg);
        }
    }
}

void CCommandLineInfo::ParseFlag(const QString& flag)
{
    // Strips one or two leading characters and ignores case, so "--print", "/P" and "-p" all ask
    // for FilePrint.
    const QString name = flag.mid(flag.startsWith(QStringLiteral("--")) ? 2 : 1).toLower();
    if (name == QLatin1String("p") || name == QLatin1String("print"))
        m_nShellCommand = FilePrint;
    else if (name == QLatin1String("pt") || name == QLatin1String("print-to"))
        m_nShellCommand = FilePrintTo;
}

void CCommandLineInfo::ParseParam(const QString& param)
{
    if (m_strFileName.isEmpty()) {
        m_strFileName = param;
        // A print command set by an earlier flag stays; a print flag after the name replaces
        // FileOpen, so "card.pwc /p" prints as well.
        if (m_nShellCommand == FileNew || m_nShellCommand == FileNothing) m_nShellCommand = FileOpen;
    } else if (m_nShellCommand == FilePrintTo) {
        if (m_strPrinterName.isEmpty())
            m_strPrinterName = param;
        else if (m_strDriverName.isEmpty())
            m_strDriverName = param;
        else if (m_strPortName.isEmpty())
            m_strPortName = param;
    }
}
