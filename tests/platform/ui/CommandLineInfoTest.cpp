/*
 * Parses argument lists with CCommandLineInfo and compares the resulting shell command, file name
 * and printer name with a table, one test per row.
 */
#include "platform/ui/CommandLineInfo.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    // Without the program's name: the first entry is already a real argument.
    QStringList args;
    CCommandLineInfo::ShellCommand command;
    QString file;
    QString printer;
};

class CommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLine, GivesTheShellCommand)
{
    const Case& c = GetParam();
    // FileNew is the starting command, and the row without arguments expects it to remain.
    CCommandLineInfo info(CCommandLineInfo::FileNew);
    info.ParseCommandLine(c.args);
    EXPECT_EQ(info.m_nShellCommand, c.command);
    EXPECT_EQ(info.m_strFileName, c.file);
    EXPECT_EQ(info.m_strPrinterName, c.printer);
}

// A leading slash does not make a switch by itself: /p prints, while /card.pwc is a file to open.
// The driver and port after /pt leave no trace in the results, an unknown switch is skipped, and
// of two files the first is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    ::testing::Values(
        Case{{}, CCommandLineInfo::FileNew, {}, {}},
        Case{{"card.pwc"}, CCommandLineInfo::FileOpen, "card.pwc", {}},
        Case{{"/home/me/card.pwc"}, CCommandLineInfo::FileOpen, "/home/me/card.pwc", {}},
        Case{{"/card.pwc"}, CCommandLineInfo::FileOpen, "/card.pwc", {}},
        Case{{"/p", "card.pwc"}, CCommandLineInfo::FilePrint, "card.pwc", {}},
        Case{{"--print", "card.pwc"}, CCommandLineInfo::FilePrint, "card.pwc", {}},
        Case{{"/pt", "card.pwc", "Office", "drv", "port"},
             CCommandLineInfo::FilePrintTo,
             "card.pwc",
             "Office"},
        Case{{"--print-to", "card.pwc", "Office"}, CCommandLineInfo::FilePrintTo, "card.pwc", "Office"},
        Case{{"-unknown", "a.pwc", "b.pwc"}, CCommandLineInfo::FileOpen, "a.pwc", {}}));

} // namespace
