/*
 * Loads the document writer module at run time and fills one function pointer per entry point, all
 * or none. The list macro PW_DOCWRITER_ENTRY_POINTS drives the name table, the pointers and their
 * clearing, so a new entry goes there and kDocWriterProcCount must follow. The pointers are null
 * until LoadDocWriterLibrary succeeds, and again after Unload.
 */
#include "output/DocWriterLoader.h"

#include "platform/core/Prompt.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstring>
#include <dlfcn.h>

void* g_hDocWriterLibrary = nullptr;

#define PW_DOCWRITER_PROC_RECORD(name) {nullptr, #name},
DocWriterProc g_docWriterProcTable[kDocWriterProcCount] = {
    PW_DOCWRITER_ENTRY_POINTS(PW_DOCWRITER_PROC_RECORD)};
#undef PW_DOCWRITER_PROC_RECORD
#define PW_COUNT_DOCWRITER_ENTRY(name) +1
// Each entry expands to +1, so three entries give 0 +1 +1 +1 = 3. Were the count larger than the
// list, the table would end in null names, which strcmp cannot take.
static_assert(0 PW_DOCWRITER_ENTRY_POINTS(PW_COUNT_DOCWRITER_ENTRY) == kDocWriterProcCount);
#undef PW_COUNT_DOCWRITER_ENTRY

// decltype takes the type from the declared function without calling or linking to it.
#define PW_DEFINE_DOCWRITER_ENTRY(name) decltype(&name) g_pfn##name = nullptr;
PW_DOCWRITER_ENTRY_POINTS(PW_DEFINE_DOCWRITER_ENTRY)
#undef PW_DEFINE_DOCWRITER_ENTRY

namespace {

QString g_moduleFolder; // empty: the program's folder

QString LoaderText(const char* text)
{
    return QCoreApplication::translate("DocWriterLoader", text);
}

void ClearEntryPoints()
{
    for (DocWriterProc& proc : g_docWriterProcTable)
        proc.address = nullptr;
#define PW_CLEAR_DOCWRITER_ENTRY(name) g_pfn##name = nullptr;
    PW_DOCWRITER_ENTRY_POINTS(PW_CLEAR_DOCWRITER_ENTRY)
#undef PW_CLEAR_DOCWRITER_ENTRY
}

void Unload()
{
    if (g_hDocWriterLibrary) dlclose(g_hDocWriterLibrary);
    g_hDocWriterLibrary = nullptr;
    // The old addresses must not outlive the module, whose code may be unmapped after dlclose.
    ClearEntryPoints();
}

} // namespace

QString DocWriterModulePath()
{
    const QString folder = g_moduleFolder.isEmpty() ? QCoreApplication::applicationDirPath() : g_moduleFolder;
    return QDir(QDir(folder).absolutePath()).filePath(QString::fromLatin1(kDocWriterModuleName));
}

void LoadDocWriterLibrary()
{
    if (g_hDocWriterLibrary) return;
    const QString path = DocWriterModulePath();
    // An absolute path: dlopen searches nowhere else.
    void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        AfxMessageBox(LoaderText("The document writer %1 could not be loaded.\n%2")
                          .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(dlerror())));
        return;
    }
    // Set before the entry points are looked up, so that Unload can close the module if one is
    // missing; a later call then tries again.
    g_hDocWriterLibrary = module;
    for (DocWriterProc& proc : g_docWriterProcTable) {
        proc.address = dlsym(module, proc.name);
        if (!proc.address) {
            AfxMessageBox(LoaderText("The document writer %1 lacks its entry point %2.")
                              .arg(QDir::toNativeSeparators(path), QString::fromLatin1(proc.name)));
            Unload();
            return;
        }
    }
#define PW_RESOLVE_DOCWRITER_ENTRY(name)                                                                     \
    g_pfn##name = reinterpret_cast<decltype(&name)>(GetDocWriterProc(#name, module));
    PW_DOCWRITER_ENTRY_POINTS(PW_RESOLVE_DOCWRITER_ENTRY)
#undef PW_RESOLVE_DOCWRITER_ENTRY
}

void* GetDocWriterProc(const char* name, void* module)
{
    for (const DocWriterProc& proc : g_docWriterProcTable)
        if (std::strcmp(proc.name, name) == 0) return dlsym(module, proc.name);
    AfxMessageBox(LoaderText("The document writer has no entry point %1.").arg(QString::fromLatin1(name)));
    return nullptr;
}

void UseDocWriterFolder(const QString& folder)
{
    // With a module still loaded, LoadDocWriterLibrary would return at once and the new folder
    // would have no effect.
    Unload();
    g_moduleFolder = folder;
}
