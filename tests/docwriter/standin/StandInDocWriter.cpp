// A stand-in document writer for the tests: the real module's entry points
// passed through, with the one failure the build asks for:
//   STANDIN_FAIL_IMAGE_ON_PAGE=n  placing a picture on page n fails
//   STANDIN_FAIL_CREATE           no document can be created
//   STANDIN_OMIT_KEYWORDS         PwDocSetKeywords is missing
// StandInOpenDocuments tells how many documents are not freed yet.
#include "DocWriter.h"

#include <cstdlib>
#include <dlfcn.h>

namespace {

// Raised when the real module gives a non-zero handle and lowered when it reports PWDOC_OK for a
// free, so a failed free leaves the document counted.
int g_openDocuments = 0;
// The page being written, counted from 1. One counter serves every document, so it holds the right
// page while documents are written one after another.
int g_pagesBegun = 0;

// Opens the real module on the first call and keeps the handle for the life of the process; the
// entry itself is looked up on each call. A module or entry that cannot be found aborts the test
// program at once instead of passing a null pointer on to be called.
void* RealEntry(const char* name)
{
    static void* module = dlopen(PW_REAL_DOCWRITER, RTLD_NOW | RTLD_LOCAL);
    void* entry = module ? dlsym(module, name) : nullptr;
    if (!entry) std::abort();
    return entry;
}

} // namespace

// Takes the signature from the declaration of the same name, so a changed declaration changes the
// cast with it.
#define REAL(name) (reinterpret_cast<decltype(&name)>(RealEntry(#name)))

extern "C" {

PWDOC_API int StandInOpenDocuments()
{
    return g_openDocuments;
}

int PwDocCreate(int flags, int reserved)
{
#ifdef STANDIN_FAIL_CREATE
    return 0;
#endif
    const int doc = REAL(PwDocCreate)(flags, reserved);
    if (doc != 0) ++g_openDocuments;
    return doc;
}

int PwDocFree(int doc)
{
    const int status = REAL(PwDocFree)(doc);
    if (status == PWDOC_OK) --g_openDocuments;
    return status;
}

int PwDocBegin(int doc)
{
    // Begin counts as page 1 without a PwDocNewPage, and is counted before the real call whatever
    // that returns.
    g_pagesBegun = 1;
    return REAL(PwDocBegin)(doc);
}

int PwDocNewPage(int doc)
{
    ++g_pagesBegun;
    return REAL(PwDocNewPage)(doc);
}

int PwDocAddImage(int doc, double x, double y, double width, double height, const char* file)
{
#ifdef STANDIN_FAIL_IMAGE_ON_PAGE
    // With the value 2, pictures after PwDocBegin pass through, and those after the first
    // PwDocNewPage fail. The real module does not see the failed call, so PwDocGetLastError, which
    // is passed through, knows nothing of it.
    if (g_pagesBegun == STANDIN_FAIL_IMAGE_ON_PAGE) return PWDOC_ERROR_IMAGE;
#endif
    return REAL(PwDocAddImage)(doc, x, y, width, height, file);
}

int PwDocSetStringOption(int doc, int option, const char* text)
{
    return REAL(PwDocSetStringOption)(doc, option, text);
}
int PwDocSetNumberOption(int doc, int option, double value)
{
    return REAL(PwDocSetNumberOption)(doc, option, value);
}
int PwDocEnd(int doc)
{
    return REAL(PwDocEnd)(doc);
}
int PwDocSetTitle(int doc, const char* text)
{
    return REAL(PwDocSetTitle)(doc, text);
}
int PwDocSetAuthor(int doc, const char* text)
{
    return REAL(PwDocSetAuthor)(doc, text);
}
int PwDocSetSubject(int doc, const char* text)
{
    return REAL(PwDocSetSubject)(doc, text);
}
int PwDocSetCreator(int doc, const char* text)
{
    return REAL(PwDocSetCreator)(doc, text);
}
#ifndef STANDIN_OMIT_KEYWORDS
// Left out of the module altogether, so that a lookup by name fails, which a function returning an
// error would not bring about.
int PwDocSetKeywords(int doc, const char* text)
{
    return REAL(PwDocSetKeywords)(doc, text);
}
#endif
int PwDocGetStringOption(int doc, int option, char* buffer, int size)
{
    return REAL(PwDocGetStringOption)(doc, option, buffer, size);
}
int PwDocGetNumberOption(int doc, int option, double* value)
{
    return REAL(PwDocGetNumberOption)(doc, option, value);
}
int PwDocGetPageCount(int doc)
{
    return REAL(PwDocGetPageCount)(doc);
}
int PwDocGetImageCount(int doc)
{
    return REAL(PwDocGetImageCount)(doc);
}
int PwDocGetLastError(int doc)
{
    return REAL(PwDocGetLastError)(doc);
}
const char* PwDocGetLastErrorText(int doc)
{
    return REAL(PwDocGetLastErrorText)(doc);
}
int PwDocClearError(int doc)
{
    return REAL(PwDocClearError)(doc);
}
const char* PwDocGetVersion(void)
{
    return REAL(PwDocGetVersion)();
}
int PwDocSetPageSize(int doc, double width, double height)
{
    return REAL(PwDocSetPageSize)(doc, width, height);
}
int PwDocGetPageSize(int doc, double* width, double* height)
{
    return REAL(PwDocGetPageSize)(doc, width, height);
}
int PwDocSetPageRotation(int doc, int degrees)
{
    return REAL(PwDocSetPageRotation)(doc, degrees);
}
// Passed through on every page: STANDIN_FAIL_IMAGE_ON_PAGE acts on PwDocAddImage alone.
int PwDocAddImageFit(int doc, double x, double y, double width, double height, const char* file)
{
    return REAL(PwDocAddImageFit)(doc, x, y, width, height, file);
}

} // extern "C"
