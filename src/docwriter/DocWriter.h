/* The document writer module: page documents (PDF) made of pictures.
 *
 * A separate module loaded at run time and reached through these C entry
 * points, looked up by name. A document is named by an int handle (0 is no
 * document). Calls that can fail return PWDOC_OK (0) or an error code, which
 * is also kept with the document for PwDocGetLastError and
 * PwDocGetLastErrorText. Lengths and positions are in points (1/72 inch),
 * measured from the page's top left corner.
 *
 * A document is created, given its options, begun (which opens its first
 * page), filled with pictures page by page and ended, which writes it to the
 * output file; then it is freed. A page opened by PwDocNewPage joins the
 * document with the first picture placed on it, so a placement that fails on
 * a new page leaves no empty page behind. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#define PWDOC_API __attribute__((visibility("default")))

/* Error codes. */
enum {
    PWDOC_OK = 0,
    PWDOC_ERROR_INVALID_HANDLE = 1,   /* no document has that handle */
    PWDOC_ERROR_INVALID_ARGUMENT = 2, /* a null pointer, a size or angle out of range */
    PWDOC_ERROR_UNKNOWN_OPTION = 3,   /* no option of that number and kind */
    PWDOC_ERROR_WRONG_STATE = 4,      /* not begun yet, begun twice or already ended */
    PWDOC_ERROR_IMAGE = 5,            /* the picture cannot be read (PNG and JPEG are read) */
    PWDOC_ERROR_WRITE = 6,            /* the output file cannot be written */
    PWDOC_ERROR_NO_MEMORY = 7,
    PWDOC_ERROR_LIBRARY = 8 /* another failure inside the PDF library */
};

/* String options. */
enum {
    PWDOC_OPTION_OUTPUT_FILE = 10, /* where PwDocEnd writes the document */
    PWDOC_OPTION_TITLE = 11,
    PWDOC_OPTION_AUTHOR = 12,
    PWDOC_OPTION_SUBJECT = 13,
    PWDOC_OPTION_KEYWORDS = 14,
    PWDOC_OPTION_CREATOR = 19 /* the program that made the document */
};

/* Number options. */
enum {
    PWDOC_OPTION_COMPRESSION = 31, /* 1: page contents and pictures compressed; 0 (default): not */
    PWDOC_OPTION_PAGE_HEIGHT = 34, /* size of the pages opened from then on, 3 to 14400 points; */
    PWDOC_OPTION_PAGE_WIDTH = 36   /* the default is 612 x 792 (US letter, portrait) */
};

/* Documents. */
/* A new document; flags and reserved must be 0. Returns its handle, 0 on failure. */
PWDOC_API int PwDocCreate(int flags, int reserved);
/* Sets a string option (copied); allowed until the document is ended. */
PWDOC_API int PwDocSetStringOption(int doc, int option, const char* text);
/* Sets a number option; allowed until the document is ended. */
PWDOC_API int PwDocSetNumberOption(int doc, int option, double value);
/* Opens the first page at the page size in force. */
PWDOC_API int PwDocBegin(int doc);
/* Places the picture file on the current page, stretched over the box (x, y, width, height). */
PWDOC_API int PwDocAddImage(int doc, double x, double y, double width, double height, const char* file);
/* Ends the current page and opens a new one at the page size in force. */
PWDOC_API int PwDocNewPage(int doc);
/* Writes the document to its output file; afterwards it can only be asked and freed. */
PWDOC_API int PwDocEnd(int doc);
/* Frees the document; its handle names no document afterwards. */
PWDOC_API int PwDocFree(int doc);

/* Document information, the same as the string options of the same names. */
PWDOC_API int PwDocSetTitle(int doc, const char* text);
PWDOC_API int PwDocSetAuthor(int doc, const char* text);
PWDOC_API int PwDocSetSubject(int doc, const char* text);
PWDOC_API int PwDocSetCreator(int doc, const char* text);
PWDOC_API int PwDocSetKeywords(int doc, const char* text);

/* Asking. */
/* Copies a string option into buffer (cut to size - 1 bytes and zero-terminated when size > 0);
 * returns the option's full length, -1 on failure. */
PWDOC_API int PwDocGetStringOption(int doc, int option, char* buffer, int size);
/* Stores a number option in *value. */
PWDOC_API int PwDocGetNumberOption(int doc, int option, double* value);
/* Pages in the document, -1 for an unknown handle. */
PWDOC_API int PwDocGetPageCount(int doc);
/* Pictures placed so far, -1 for an unknown handle. */
PWDOC_API int PwDocGetImageCount(int doc);

/* Errors. */
/* The error of the document's last failed call since it was cleared. For a handle that names no
 * document: the error of the last call made without a document (a failed create, an unknown handle). */
PWDOC_API int PwDocGetLastError(int doc);
/* That error as text ("" when there is none); valid until the next call on the document. */
PWDOC_API const char* PwDocGetLastErrorText(int doc);
/* Forgets the document's last error. */
PWDOC_API int PwDocClearError(int doc);

/* The module's version text, naming the PDF library it writes with. */
PWDOC_API const char* PwDocGetVersion(void);

/* The current page. */
/* Gives the current page a new size, 3 to 14400 points each way. */
PWDOC_API int PwDocSetPageSize(int doc, double width, double height);
/* Stores the current page's size. */
PWDOC_API int PwDocGetPageSize(int doc, double* width, double* height);
/* Turns the current page clockwise for viewing by a multiple of 90 degrees. */
PWDOC_API int PwDocSetPageRotation(int doc, int degrees);
/* Places the picture file as large as it fits inside the box, keeping its proportions, centred. */
PWDOC_API int PwDocAddImageFit(int doc, double x, double y, double width, double height, const char* file);

#ifdef __cplusplus
}
#endif
