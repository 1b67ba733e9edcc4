#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// What the command line asks of the program at start-up. Flags begin with
// '-', or with '/' when the rest is a plain word (so a path is a file name).
// /p (also --print) prints the named file, /pt (also --print-to) prints it
// on the printer named after it (the driver and port the framework also
// takes may follow); other flags are ignored. The first other argument
// names the file; without one the default command stands.
class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileNothing };

    explicit CCommandLineInfo(ShellCommand defaultCommand = FileNew) : m_nShellCommand(defaultCommand) {}

    // args without the program's own name.
    void ParseCommandLine(const QStringList& args);

    ShellCommand m_nShellCommand;
    QString m_strFileName;
    QString m_strPrinterName;
    QString m_strDriverName;
    QString m_strPortName;

private:
    void ParseFlag(const QString& flag);
    void ParseParam(const QString& param);
};
