// The module's C entry points: a table of documents by handle, each call
// checked, run on its document and its failure kept as the last error.
#include "DocWriter.h"
#include "PageDocument.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <exception>
#include <map>
#include <new>
#include <string>

namespace {

// The record owns its document, so erasing it from the table frees both the document and its last
// error.
struct DocumentRecord {
    std::unique_ptr<CPageDocument> document;
    DocStatus lastError;
};

std::map<int, DocumentRecord> g_documents;
// Starts at 1 because PwDocCreate returns 0 for failure.
int g_nextHandle = 1;
// The errors of calls made without a document.
DocStatus g_noDocumentError;

// Finds where a handle's error is kept. Every unknown handle shares one record, so the caller
// always gets a valid reference.
DocStatus& ErrorRecord(int doc)
{
    const auto found = g_documents.find(doc);
    return found != g_documents.end() ? found->second.lastError : g_noDocumentError;
}

// Keeps a failure as the record's last error; returns the status's code.
int Keep(DocStatus& record, DocStatus status)
{
    // Success leaves the record alone, so an earlier failure stays readable until it is cleared or
    // another replaces it.
    const int code = status.code;
    if (code != PWDOC_OK) record = std::move(status);
    return code;
}

// Keeps the error of a call with a handle that names no document.
int NoDocument(int doc)
{
    try {
        return Keep(g_noDocumentError,
                    DocStatus::Failure(PWDOC_ERROR_INVALID_HANDLE,
                                       "no document has the handle " + std::to_string(doc)));
    } catch (const std::bad_alloc&) {
        // Building the message may itself run out of memory; the code is then kept with an empty
        // text, which needs no allocation.
        g_noDocumentError = {PWDOC_ERROR_INVALID_HANDLE, std::string()};
        return PWDOC_ERROR_INVALID_HANDLE;
    }
}

// Runs operation on the document named doc and keeps its failure; nothing
// thrown crosses the module's boundary.
template <typename Operation> int OnDocument(int doc, Operation operation)
{
    const auto found = g_documents.find(doc);
    if (found == g_documents.end()) return NoDocument(doc);
    // Fetched before the operation so that the handlers below can use it too. References into a
    // map stay valid when other entries are added.
    DocStatus& record = found->second.lastError;
    try {
        return Keep(record, operation(*found->second.document));
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base class, which would otherwise report it as a
        // library failure.
        return Keep(record, DocStatus::Failure(PWDOC_ERROR_NO_MEMORY, "out of memory"));
    } catch (const std::exception& failure) {
        return Keep(record, DocStatus::Failure(PWDOC_ERROR_LIBRARY, failure.what()));
    }
}

// The next handle that names no document (never 0).
int UnusedHandle()
{
    // Handles count upwards, so a freed number comes back only after the counter has wrapped.
    // INT_MAX is followed by 1, as adding to it would overflow. If the counter is at 1 while 1 and
    // 2 are in use, the loop stops at 3, and 4 is tried next time.
    while (g_nextHandle == 0 || g_documents.count(g_nextHandle) != 0)
        g_nextHandle = g_nextHandle == INT_MAX ? 1 : g_nextHandle + 1;
    const int handle = g_nextHandle;
    g_nextHandle = handle == INT_MAX ? 1 : handle + 1;
    return handle;
}

DocStatus NullArgument(const char* what)
{
    return DocStatus::Failure(PWDOC_ERROR_INVALID_ARGUMENT, std::string(what) + " is missing");
}

int SetString(int doc, int option, const char* text)
{
    // The null check sits inside the operation, so an unknown handle is reported first and a
    // missing text is kept as the document's own error.
    return OnDocument(doc, [&](CPageDocument& document) {
        return text ? document.SetStringOption(option, text) : NullArgument("the text");
    });
}

int AddImage(int doc, const DocBox& box, const char* file, CPageDocument::Placement placement)
{
    // Shared by both ways of placing a picture, which differ only in placement. The file name is
    // checked here, before PlaceImage receives it.
    return OnDocument(doc, [&](CPageDocument& document) {
        return file ? document.PlaceImage(file, box, placement) : NullArgument("the picture's file name");
    });
}

} // namespace

extern "C" {

int PwDocCreate(int flags, int reserved)
{
    try {
        if (flags != 0 || reserved != 0) {
            // There is no document yet to hold an error, so each failure in this function goes to
            // the shared record, which a caller can read with handle 0.
            Keep(g_noDocumentError,
                 DocStatus::Failure(PWDOC_ERROR_INVALID_ARGUMENT, "flags and reserved must be 0"));
            return 0;
        }
        DocStatus status;
        std::unique_ptr<CPageDocument> document = CPageDocument::Create(status);
        if (!document) {
            Keep(g_noDocumentError, std::move(status));
            return 0;
        }
        const int handle = UnusedHandle();
        // The table takes ownership only once creation has succeeded; a document that failed never
        // gets a handle.
        g_documents[handle] = DocumentRecord{std::move(document), {}};
        return handle;
    } catch (const std::bad_alloc&) {
        Keep(g_noDocumentError, DocStatus::Failure(PWDOC_ERROR_NO_MEMORY, "out of memory"));
        return 0;
    }
}

int PwDocSetStringOption(int doc, int option, const char* text)
{
    return SetString(doc, option, text);
}

int PwDocSetNumberOption(int doc, int option, double value)
{
    return OnDocument(doc, [&](CPageDocument& document) { return document.SetNumberOption(option, value); });
}

int PwDocBegin(int doc)
{
    // The order of calls is not checked here; whatever status the document returns is passed on
    // and kept.
    return OnDocument(doc, [](CPageDocument& document) { return document.Begin(); });
}

int PwDocAddImage(int doc, double x, double y, double width, double height, const char* file)
{
    return AddImage(doc, {x, y, width, height}, file, CPageDocument::Placement::Stretch);
}

int PwDocNewPage(int doc)
{
    return OnDocument(doc, [](CPageDocument& document) { return document.NewPage(); });
}

int PwDocEnd(int doc)
{
    return OnDocument(doc, [](CPageDocument& document) { return document.End(); });
}

int PwDocFree(int doc)
{
    // The last error goes with the document. Asking for it afterwards reads the shared record
    // instead.
    return g_documents.erase(doc) != 0 ? PWDOC_OK : NoDocument(doc);
}

int PwDocSetTitle(int doc, const char* text)
{
    // Same path as PwDocSetStringOption, so the null check and error keeping are identical; so too
    // for the four setters that follow.
    return SetString(doc, PWDOC_OPTION_TITLE, text);
}
int PwDocSetAuthor(int doc, const char* text)
{
    return SetString(doc, PWDOC_OPTION_AUTHOR, text);
}
int PwDocSetSubject(int doc, const char* text)
{
    return SetString(doc, PWDOC_OPTION_SUBJECT, text);
}
int PwDocSetCreator(int doc, const char* text)
{
    return SetString(doc, PWDOC_OPTION_CREATOR, text);
}
int PwDocSetKeywords(int doc, const char* text)
{
    return SetString(doc, PWDOC_OPTION_KEYWORDS, text);
}

int PwDocGetStringOption(int doc, int option, char* buffer, int size)
{
    std::string text;
    const int status = OnDocument(doc, [&](CPageDocument& document) {
        // A size of 0 is allowed with a null buffer, which lets a caller ask for the length first.
        if (size < 0 || (size > 0 && !buffer)) return NullArgument("the buffer");
        return document.StringOption(option, text);
    });
    // The code itself is not returned, since it could be mistaken for a length; it stays available
    // through PwDocGetLastError.
    if (status != PWDOC_OK) return -1;
    if (size > 0) {
        // One byte is held back for the terminator. An option of 8 bytes read with size 5 copies
        // 4, ends them with a zero and still returns 8, so a result of size or more means the text
        // was cut.
        const size_t copied = std::min(text.size(), static_cast<size_t>(size - 1));
        std::memcpy(buffer, text.data(), copied);
        buffer[copied] = '\0';
    }
    return static_cast<int>(std::min(text.size(), static_cast<size_t>(INT_MAX)));
}

int PwDocGetNumberOption(int doc, int option, double* value)
{
    return OnDocument(doc, [&](CPageDocument& document) {
        return value ? document.NumberOption(option, *value) : NullArgument("the value");
    });
}

int PwDocGetPageCount(int doc)
{
    const auto found = g_documents.find(doc);
    // Looks the handle up directly instead of through OnDocument, so an unknown handle gives -1
    // without being recorded as an error.
    return found != g_documents.end() ? found->second.document->PageCount() : -1;
}

int PwDocGetImageCount(int doc)
{
    const auto found = g_documents.find(doc);
    return found != g_documents.end() ? found->second.document->ImageCount() : -1;
}

int PwDocGetLastError(int doc)
{
    return ErrorRecord(doc).code;
}

const char* PwDocGetLastErrorText(int doc)
{
    // Points into the record's own string, so a later failure, a clear or freeing the document can
    // invalidate it. Callers that need the text longer must copy it.
    return ErrorRecord(doc).text.c_str();
}

int PwDocClearError(int doc)
{
    // With an unknown handle this clears the shared record, and the call still succeeds.
    ErrorRecord(doc) = {};
    return PWDOC_OK;
}

const char* PwDocGetVersion(void)
{
    return CPageDocument::Version();
}

int PwDocSetPageSize(int doc, double width, double height)
{
    return OnDocument(doc, [&](CPageDocument& document) { return document.SetPageSize(width, height); });
}

int PwDocGetPageSize(int doc, double* width, double* height)
{
    return OnDocument(doc, [&](CPageDocument& document) {
        // Both pointers are needed; if either is null, neither is written.
        return width && height ? document.PageSize(*width, *height) : NullArgument("the size");
    });
}

int PwDocSetPageRotation(int doc, int degrees)
{
    return OnDocument(doc, [&](CPageDocument& document) { return document.SetPageRotation(degrees); });
}

int PwDocAddImageFit(int doc, double x, double y, double width, double height, const char* file)
{
    // Differs from PwDocAddImage only in asking for Fit, which does not distort the picture.
    return AddImage(doc, {x, y, width, height}, file, CPageDocument::Placement::Fit);
}

} // extern "C"
