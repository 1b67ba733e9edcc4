// One page document of the writer module, kept over the PDF library (which
// only PageDocument.cpp sees).
#pragma once

#include "DocWriter.h"

#include <memory>
#include <string>

// The outcome of a document operation: a PWDOC_ code and, on failure, a text.
struct DocStatus {
    int code = PWDOC_OK;
    std::string text;

    bool Ok() const { return code == PWDOC_OK; }
    static DocStatus Failure(int code, std::string text) { return {code, std::move(text)}; }
};

// A box on a page in points, from the page's top left corner.
struct DocBox {
    double x, y, width, height;
};

class CPageDocument {
public:
    enum class Placement { Stretch, Fit };

    // A new document; null with status set when the PDF library cannot make one.
    static std::unique_ptr<CPageDocument> Create(DocStatus& status);
    ~CPageDocument();
    CPageDocument(const CPageDocument&) = delete;
    CPageDocument& operator=(const CPageDocument&) = delete;

    DocStatus SetStringOption(int option, const std::string& text);
    DocStatus StringOption(int option, std::string& text) const;
    DocStatus SetNumberOption(int option, double value);
    DocStatus NumberOption(int option, double& value) const;

    DocStatus Begin();
    DocStatus NewPage();
    DocStatus PlaceImage(const std::string& file, const DocBox& box, Placement placement);
    DocStatus End();

    DocStatus SetPageSize(double width, double height);
    DocStatus PageSize(double& width, double& height) const;
    DocStatus SetPageRotation(int degrees);

    int PageCount() const { return m_pageCount; }
    int ImageCount() const { return m_imageCount; }

    static const char* Version();

private:
    struct Library;
    enum class State { Created, Begun, Ended };
    struct Page {
        double width = 0, height = 0;
        int rotation = 0;
        bool joined = false; // part of the document (a PDF page exists)
    };

    explicit CPageDocument(std::unique_ptr<Library> library);
    DocStatus CheckOpen() const;
    DocStatus CheckBegun() const;
    DocStatus JoinCurrentPage();

    std::unique_ptr<Library> m_library;
    State m_state = State::Created;
    std::string m_outputFile, m_title, m_author, m_subject, m_keywords, m_creator;
    bool m_compressed = false;
    double m_pageWidth = 612, m_pageHeight = 792;
    Page m_current;
    int m_pageCount = 0;
    int m_imageCount = 0;
};
