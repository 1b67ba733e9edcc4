/*
 * Builds a PDF in memory through libharu and writes it to disk when the document is ended. A
 * document goes from Created through Begun to Ended, and the operations that change it test that
 * state first. Pictures, sizes and turns apply to m_current, which may be a mere record until
 * JoinCurrentPage makes a PDF page of it. Library failures arrive through a callback that stores
 * their codes in Library; TakeFailure then turns them into a DocStatus and clears them.
 */
#include "PageDocument.h"
#include "AtomicFile.h"
#include "PictureCheck.h"

#include <hpdf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr double kMinPageSize = HPDF_MIN_PAGE_SIZE;
constexpr double kMaxPageSize = HPDF_MAX_PAGE_SIZE;

bool ValidPageLength(double length)
{
    // Both limits are allowed lengths, and NaN or an infinity is refused.
    return std::isfinite(length) && length >= kMinPageSize && length <= kMaxPageSize;
}

std::string ErrorNumberText(HPDF_STATUS error, HPDF_STATUS detail)
{
    // Error 0x1015 with detail 0 gives " (PDF library error 0x1015, detail 0)"; the leading space
    // lets the text follow a message directly.
    char text[64];
    std::snprintf(text, sizeof text, " (PDF library error 0x%04lX, detail %lu)",
                  static_cast<unsigned long>(error), static_cast<unsigned long>(detail));
    return text;
}

enum class PictureFormat { Unreadable, Unknown, Png, Jpeg };

// Tells the picture's format by its first bytes.
PictureFormat SniffPicture(const std::string& file)
{
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream) return PictureFormat::Unreadable;
    unsigned char head[8] = {};
    // A file shorter than eight bytes cannot match the PNG signature, but three bytes are enough
    // to recognise a JPEG.
    const size_t read = std::fread(head, 1, sizeof head, stream);
    std::fclose(stream);
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (read == sizeof head && std::memcmp(head, png, sizeof png) == 0) return PictureFormat::Png;
    if (read >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return PictureFormat::Jpeg;
    return PictureFormat::Unknown;
}

} // namespace

// The PDF library's document and current page, and the last error it reported.
struct CPageDocument::Library {
    HPDF_Doc doc = nullptr;
    // Belongs to doc and is freed with it. While a new page waits for its first picture this is
    // still the page before it, so m_current.joined must be tested before it is used for the
    // current page.
    HPDF_Page page = nullptr;
    // Keeps the callback's last report until TakeFailure or the end of End clears it.
    HPDF_STATUS error = HPDF_OK;
    HPDF_STATUS detail = 0;

    ~Library()
    {
        if (doc) HPDF_Free(doc);
    }

    // Only records the codes and returns, so the failing library call comes back to its caller
    // with a failure value, which the caller has to test.
    static void HPDF_STDCALL OnError(HPDF_STATUS error, HPDF_STATUS detail, void* self)
    {
        auto* library = static_cast<Library*>(self);
        library->error = error;
        library->detail = detail;
    }

    // The failure the library just reported, as code (or memory) and text; the
    // library's error state is cleared so that the document stays usable.
    DocStatus TakeFailure(int code, const std::string& what)
    {
        // The callback's codes come first, and the document's own error state is asked only if
        // none were recorded. Both must be read before HPDF_ResetError wipes that state.
        const HPDF_STATUS reported = error != HPDF_OK ? error : HPDF_GetError(doc);
        const HPDF_STATUS reportedDetail = error != HPDF_OK ? detail : HPDF_GetErrorDetail(doc);
        HPDF_ResetError(doc);
        error = HPDF_OK;
        detail = 0;
        // Running out of memory replaces the caller's code and text, whichever operation hit it.
        if (reported == HPDF_FAILD_TO_ALLOC_MEM)
            return DocStatus::Failure(PWDOC_ERROR_NO_MEMORY, "out of memory");
        return DocStatus::Failure(code, what + ErrorNumberText(reported, reportedDetail));
    }
};

std::unique_ptr<CPageDocument> CPageDocument::Create(DocStatus& status)
{
    auto library = std::make_unique<Library>();
    // The library keeps this pointer for its callback, so the Library object must stay at one
    // address. Moving the unique_ptr into the CPageDocument later does not move the object itself.
    library->doc = HPDF_New(&Library::OnError, library.get());
    if (!library->doc) {
        status = DocStatus::Failure(PWDOC_ERROR_NO_MEMORY, "the PDF library cannot make a document");
        return nullptr;
    }
    status = {};
    return std::unique_ptr<CPageDocument>(new CPageDocument(std::move(library)));
}

CPageDocument::CPageDocument(std::unique_ptr<Library> library) : m_library(std::move(library)) {}

CPageDocument::~CPageDocument() = default;

const char* CPageDocument::Version()
{
    // Built once, on the first call, and kept until the program ends, so the returned pointer
    // stays valid.
    static const std::string version =
        std::string("Plaitwork document writer 1.0, libharu ") + HPDF_GetVersion();
    return version.c_str();
}

// Passes both before and after Begin, which lets options be set in either state.
DocStatus CPageDocument::CheckOpen() const
{
    if (m_state == State::Ended)
        return DocStatus::Failure(PWDOC_ERROR_WRONG_STATE, "the document has been ended");
    return {};
}

// Refuses Created here and Ended through CheckOpen, so only a Begun document passes.
DocStatus CPageDocument::CheckBegun() const
{
    if (m_state == State::Created)
        return DocStatus::Failure(PWDOC_ERROR_WRONG_STATE, "the document has not begun");
    return CheckOpen();
}

DocStatus CPageDocument::SetStringOption(int option, const std::string& text)
{
    if (DocStatus open = CheckOpen(); !open.Ok()) return open;
    // Neither variable has a first value: each case that leaves the switch by break sets both, and
    // the other cases return. A new case must do the same.
    HPDF_InfoType info;
    std::string* value;
    switch (option) {
    case PWDOC_OPTION_OUTPUT_FILE:
        // The path is not part of the PDF, so it is just kept for End.
        m_outputFile = text;
        return {};
    case PWDOC_OPTION_TITLE:
        info = HPDF_INFO_TITLE, value = &m_title;
        break;
    case PWDOC_OPTION_AUTHOR:
        info = HPDF_INFO_AUTHOR, value = &m_author;
        break;
    case PWDOC_OPTION_SUBJECT:
        info = HPDF_INFO_SUBJECT, value = &m_subject;
        break;
    case PWDOC_OPTION_KEYWORDS:
        info = HPDF_INFO_KEYWORDS, value = &m_keywords;
        break;
    case PWDOC_OPTION_CREATOR:
        info = HPDF_INFO_CREATOR, value = &m_creator;
        break;
    default:
        return DocStatus::Failure(PWDOC_ERROR_UNKNOWN_OPTION, "no string option " + std::to_string(option));
    }
    // The member is changed only after the library has taken the text, so StringOption does not
    // report a value that was refused.
    if (HPDF_SetInfoAttr(m_library->doc, info, text.c_str()) != HPDF_OK)
        return m_library->TakeFailure(PWDOC_ERROR_LIBRARY, "the document information cannot be set");
    *value = text;
    return {};
}

// Makes no state check, so options can still be read after End. An unknown option leaves text as
// it was.
DocStatus CPageDocument::StringOption(int option, std::string& text) const
{
    switch (option) {
    case PWDOC_OPTION_OUTPUT_FILE:
        text = m_outputFile;
        return {};
    case PWDOC_OPTION_TITLE:
        text = m_title;
        return {};
    case PWDOC_OPTION_AUTHOR:
        text = m_author;
        return {};
    case PWDOC_OPTION_SUBJECT:
        text = m_subject;
        return {};
    case PWDOC_OPTION_KEYWORDS:
        text = m_keywords;
        return {};
    case PWDOC_OPTION_CREATOR:
        text = m_creator;
        return {};
    default:
        return DocStatus::Failure(PWDOC_ERROR_UNKNOWN_OPTION, "no string option " + std::to_string(option));
    }
}

DocStatus CPageDocument::SetNumberOption(int option, double value)
{
    if (DocStatus open = CheckOpen(); !open.Ok()) return open;
    switch (option) {
    case PWDOC_OPTION_COMPRESSION: {
        // The exact comparison also refuses NaN, which differs from both values.
        if (value != 0 && value != 1)
            return DocStatus::Failure(PWDOC_ERROR_INVALID_ARGUMENT, "the compression is 0 or 1");
        if (HPDF_SetCompressionMode(m_library->doc, value == 1 ? HPDF_COMP_ALL : HPDF_COMP_NONE) != HPDF_OK)
            return m_library->TakeFailure(PWDOC_ERROR_LIBRARY, "the compression cannot be set");
        m_compressed = value == 1;
        return {};
    }
    case PWDOC_OPTION_PAGE_WIDTH:
    // Changes the size that Begin and NewPage give to later pages; the current page keeps its own,
    // which SetPageSize changes.
    case PWDOC_OPTION_PAGE_HEIGHT:
        if (!ValidPageLength(value))
            return DocStatus::Failure(PWDOC_ERROR_INVALID_ARGUMENT,
                                      "a page is 3 to 14400 points wide and high");
        (option == PWDOC_OPTION_PAGE_WIDTH ? m_pageWidth : m_pageHeight) = value;
        return {};
    default:
        return DocStatus::Failure(PWDOC_ERROR_UNKNOWN_OPTION, "no number option " + std::to_string(option));
    }
}

DocStatus CPageDocument::NumberOption(int option, double& value) const
{
    switch (option) {
    case PWDOC_OPTION_COMPRESSION:
        value = m_compressed ? 1 : 0;
        return {};
    case PWDOC_OPTION_PAGE_WIDTH:
        value = m_pageWidth;
        return {};
    case PWDOC_OPTION_PAGE_HEIGHT:
        value = m_pageHeight;
        return {};
    default:
        return DocStatus::Failure(PWDOC_ERROR_UNKNOWN_OPTION, "no number option " + std::to_string(option));
    }
}

// Joins the first page at once, unlike the pages of NewPage, so a document without pictures still
// has one page. The state changes only after that has worked.
DocStatus CPageDocument::Begin()
{
    if (m_state != State::Created)
        return DocStatus::Failure(PWDOC_ERROR_WRONG_STATE, "the document has begun already");
    m_current = Page{m_pageWidth, m_pageHeight, 0, false};
    if (DocStatus joined = JoinCurrentPage(); !joined.Ok()) return joined;
    m_state = State::Begun;
    return {};
}

// Adds nothing to the PDF yet: the new page is a record until PlaceImage joins it. Two calls in a
// row therefore give one page, with the size and turn it already had, and a page still waiting at
// End is left out of the document and of PageCount.
DocStatus CPageDocument::NewPage()
{
    if (DocStatus begun = CheckBegun(); !begun.Ok()) return begun;
    // A page that is still waiting for its first picture stays the one that waits.
    if (m_current.joined) m_current = Page{m_pageWidth, m_pageHeight, 0, false};
    return {};
}

// Adds the current page to the PDF document with its size and turn.
DocStatus CPageDocument::JoinCurrentPage()
{
    // Lets PlaceImage call this for every picture; only the first one on a page adds anything.
    if (m_current.joined) return {};
    HPDF_Page page = HPDF_AddPage(m_library->doc);
    if (!page || HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(m_current.width)) != HPDF_OK ||
        HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(m_current.height)) != HPDF_OK ||
        HPDF_Page_SetRotate(page, static_cast<HPDF_UINT16>(m_current.rotation)) != HPDF_OK)
        return m_library->TakeFailure(PWDOC_ERROR_LIBRARY, "a page cannot be added");
    // The page handle, the joined flag and the count change together, after the page has taken its
    // size and turn.
    m_library->page = page;
    m_current.joined = true;
    ++m_pageCount;
    return {};
}

// Checks the state, the box and the file, loads the picture, joins the page and then draws. A
// failure up to the loading leaves a waiting page waiting and both counts unchanged.
DocStatus CPageDocument::PlaceImage(const std::string& file, const DocBox& box, Placement placement)
{
    if (DocStatus begun = CheckBegun(); !begun.Ok()) return begun;
    // The finite tests are needed because NaN would slip through the comparisons with zero. The
    // box is not compared with the page, so it may reach beyond the edges.
    if (!std::isfinite(box.x) || !std::isfinite(box.y) || !std::isfinite(box.width) ||
        !std::isfinite(box.height) || box.width <= 0 || box.height <= 0)
        return DocStatus::Failure(PWDOC_ERROR_INVALID_ARGUMENT, "the picture's box is empty or not a number");

    HPDF_Image image = nullptr;
    std::string problem;
    // The file's content decides which check and loader are used; its extension plays no part.
    switch (SniffPicture(file)) {
    case PictureFormat::Unreadable:
        return DocStatus::Failure(PWDOC_ERROR_IMAGE, "the picture " + file + " cannot be opened");
    case PictureFormat::Unknown:
        return DocStatus::Failure(PWDOC_ERROR_IMAGE, "the picture " + file + " is neither PNG nor JPEG");
    case PictureFormat::Png:
        if (!IsReadablePng(file, problem))
            return DocStatus::Failure(PWDOC_ERROR_IMAGE, "the picture " + file + " is damaged: " + problem);
        image = HPDF_LoadPngImageFromFile(m_library->doc, file.c_str());
        break;
    case PictureFormat::Jpeg:
        if (!IsReadableJpeg(file, problem))
            return DocStatus::Failure(PWDOC_ERROR_IMAGE, "the picture " + file + " is damaged: " + problem);
        image = HPDF_LoadJpegImageFromFile(m_library->doc, file.c_str());
        break;
    }
    if (!image) return m_library->TakeFailure(PWDOC_ERROR_IMAGE, "the picture " + file + " cannot be read");
    // Only a picture that could be read opens a waiting page.
    if (DocStatus joined = JoinCurrentPage(); !joined.Ok()) return joined;

    DocBox placed = box;
    if (placement == Placement::Fit) {
        const double pixelWidth = HPDF_Image_GetWidth(image), pixelHeight = HPDF_Image_GetHeight(image);
        // The smaller ratio keeps the whole picture inside the box, and it may enlarge as well as
        // shrink. A 400 x 400 picture in a 200 x 100 box at (10, 20) gets the scale 0.25, so it is
        // placed 100 x 100 at (60, 20).
        const double scale = std::min(box.width / pixelWidth, box.height / pixelHeight);
        placed.width = pixelWidth * scale;
        placed.height = pixelHeight * scale;
        placed.x = box.x + (box.width - placed.width) / 2;
        placed.y = box.y + (box.height - placed.height) / 2;
    }
    // PDF pages measure from the bottom left corner.
    const double bottom = m_current.height - placed.y - placed.height;
    // In the example above, a page 792 points high gives bottom = 792 - 20 - 100 = 672.
    if (HPDF_Page_DrawImage(m_library->page, image, static_cast<HPDF_REAL>(placed.x),
                            static_cast<HPDF_REAL>(bottom), static_cast<HPDF_REAL>(placed.width),
                            static_cast<HPDF_REAL>(placed.height)) != HPDF_OK)
        return m_library->TakeFailure(PWDOC_ERROR_LIBRARY, "the picture " + file + " cannot be placed");
    ++m_imageCount;
    return {};
}

// Renders the PDF into the library's memory stream, then copies that stream in pieces to a
// CAtomicFile. The state becomes Ended only after the commit, so a failed call leaves the document
// Begun.
DocStatus CPageDocument::End()
{
    if (DocStatus begun = CheckBegun(); !begun.Ok()) return begun;
    if (m_outputFile.empty())
        return DocStatus::Failure(PWDOC_ERROR_WRONG_STATE, "no output file has been set");
    // The document is made in memory and written beside the output file, which
    // it replaces only when complete: a full disk leaves the old file as it was.
    const std::string failed = "the document cannot be written to " + m_outputFile;
    if (HPDF_SaveToStream(m_library->doc) != HPDF_OK)
        return m_library->TakeFailure(PWDOC_ERROR_WRITE, failed);
    CAtomicFile output(m_outputFile);
    std::string error;
    if (!output.Open(error)) return DocStatus::Failure(PWDOC_ERROR_WRITE, failed + ": " + error);
    // Goes back to the start of the stream, so that the copy begins with the first byte.
    HPDF_ResetStream(m_library->doc);
    for (;;) {
        HPDF_BYTE chunk[64 * 1024];
        // Holds the room in chunk before the call and the number of bytes read after it, so it
        // must be set afresh in each round.
        HPDF_UINT32 size = sizeof chunk;
        const HPDF_STATUS read = HPDF_ReadFromStream(m_library->doc, chunk, &size);
        if (read != HPDF_OK && read != HPDF_STREAM_EOF)
            return m_library->TakeFailure(PWDOC_ERROR_WRITE, failed);
        // The last read can bring bytes together with the end mark, so writing comes before the
        // test that leaves the loop. A stream of 150000 bytes arrives as 65536, 65536 and 18928,
        // the last with HPDF_STREAM_EOF.
        if (size > 0 && !output.Write(chunk, size, error))
            return DocStatus::Failure(PWDOC_ERROR_WRITE, failed + ": " + error);
        if (read == HPDF_STREAM_EOF) break;
    }
    // The end of the stream is reported to the error handler as an error.
    HPDF_ResetError(m_library->doc);
    // The callback's copy has to go too, since TakeFailure prefers it and would report the end of
    // the stream as the cause of a later failure.
    m_library->error = HPDF_OK;
    m_library->detail = 0;
    if (!output.Commit(error)) return DocStatus::Failure(PWDOC_ERROR_WRITE, failed + ": " + error);
    m_state = State::Ended;
    return {};
}

// On a waiting page the size is only recorded, and JoinCurrentPage applies it later. Pictures
// already drawn keep their distance from the bottom edge, because PlaceImage worked that out from
// the height at the time.
DocStatus CPageDocument::SetPageSize(double width, double height)
{
    if (DocStatus begun = CheckBegun(); !begun.Ok()) return begun;
    // Both lengths are checked before either is applied, so a bad height does not leave a changed
    // width.
    if (!ValidPageLength(width) || !ValidPageLength(height))
        return DocStatus::Failure(PWDOC_ERROR_INVALID_ARGUMENT, "a page is 3 to 14400 points wide and high");
    if (m_current.joined && (HPDF_Page_SetWidth(m_library->page, static_cast<HPDF_REAL>(width)) != HPDF_OK ||
                             HPDF_Page_SetHeight(m_library->page, static_cast<HPDF_REAL>(height)) != HPDF_OK))
        return m_library->TakeFailure(PWDOC_ERROR_LIBRARY, "the page size cannot be set");
    m_current.width = width;
    m_current.height = height;
    return {};
}

DocStatus CPageDocument::PageSize(double& width, double& height) const
{
    // Tests only for Created instead of calling CheckBegun, so the size can still be read after
    // End.
    if (m_state == State::Created)
        return DocStatus::Failure(PWDOC_ERROR_WRONG_STATE, "the document has not begun");
    width = m_current.width;
    height = m_current.height;
    return {};
}

DocStatus CPageDocument::SetPageRotation(int degrees)
{
    if (DocStatus begun = CheckBegun(); !begun.Ok()) return begun;
    if (degrees % 90 != 0)
        return DocStatus::Failure(PWDOC_ERROR_INVALID_ARGUMENT, "a page turns by a multiple of 90 degrees");
    // The remainder keeps the sign in C++, and the library takes an unsigned value: -90 becomes
    // 270, 450 becomes 90 and 360 becomes 0.
    const int rotation = (degrees % 360 + 360) % 360;
    if (m_current.joined &&
        HPDF_Page_SetRotate(m_library->page, static_cast<HPDF_UINT16>(rotation)) != HPDF_OK)
        return m_library->TakeFailure(PWDOC_ERROR_LIBRARY, "the page cannot be turned");
    m_current.rotation = rotation;
    return {};
}
