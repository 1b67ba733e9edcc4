// What a fuzz target that draws needs once per run: a Qt application on the
// offscreen platform for fonts and painting. Included by exactly one source
// of each fuzz target.
#pragma once

#include <QtGui/QGuiApplication>

// The font database keeps what fontconfig found for each face name an input
// asks for until the process ends; that is not a leak of the reader.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char* args[] = {(*argv)[0], nullptr};
    static QGuiApplication app(argc, args);
    return 0;
}
