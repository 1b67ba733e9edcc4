#pragma once

// The folder a data generator writes into: its one argument, made when it
// is missing. Empty, with the reason written to stderr, when there is none.
#include <QtCore/QDir>
#include <QtCore/QString>

#include <cstdio>

inline QString OutputFolder(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return {};
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return {};
    }
    return folder;
}
