#pragma once

// The document writer module, loaded at run time by its absolute path in the
// program's folder (never through a search path) and reached through 25 entry
// points looked up by name. It stays loaded for the rest of the run.

#include "docwriter/DocWriter.h"

#include <QtCore/QString>

// The entry points by name, in the order of g_docWriterProcTable.
#define PW_DOCWRITER_ENTRY_POINTS(X)                                                                         \
    X(PwDocCreate)                                                                                           \
    X(PwDocSetStringOption) X(PwDocSetNumberOption) X(PwDocBegin) X(PwDocAddImage) X(PwDocNewPage)           \
        X(PwDocEnd) X(PwDocFree) X(PwDocSetTitle) X(PwDocSetAuthor) X(PwDocSetSubject) X(PwDocSetCreator)    \
            X(PwDocSetKeywords) X(PwDocGetStringOption) X(PwDocGetNumberOption) X(PwDocGetPageCount)         \
                X(PwDocGetImageCount) X(PwDocGetLastError) X(PwDocGetLastErrorText) X(PwDocClearError)       \
                    X(PwDocGetVersion) X(PwDocSetPageSize) X(PwDocGetPageSize) X(PwDocSetPageRotation)       \
                        X(PwDocAddImageFit)

inline constexpr int kDocWriterProcCount = 25;

struct DocWriterProc {
    void* address;
    char name[260];
};

// The module's file name in the program's folder.
inline constexpr char kDocWriterModuleName[] = "libdocwriter.so";

// Null until the module is loaded.
extern void* g_hDocWriterLibrary;
// The names, filled in at build time, and their addresses, filled in by the loader.
extern DocWriterProc g_docWriterProcTable[kDocWriterProcCount];

// The entry-point variables: g_pfnPwDocCreate and so on, null until the module is loaded.
#define PW_DECLARE_DOCWRITER_ENTRY(name) extern decltype(&name) g_pfn##name;
PW_DOCWRITER_ENTRY_POINTS(PW_DECLARE_DOCWRITER_ENTRY)
#undef PW_DECLARE_DOCWRITER_ENTRY

// Loads the module and resolves every entry point, once; a missing module or
// entry point is reported and leaves g_hDocWriterLibrary null.
void LoadDocWriterLibrary();
// The address of the table's entry point name in module; reports a name that is not in the table.
void* GetDocWriterProc(const char* name, void* module);

// The absolute path the module is loaded from.
QString DocWriterModulePath();
// Unloads the module and makes later loads look in folder (empty: the program's
// folder). The program never calls it; tests start each case from a folder of theirs.
void UseDocWriterFolder(const QString& folder);
