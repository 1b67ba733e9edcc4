#pragma once

#include "platform/core/Document.h"

#include <QtCore/QString>

#include <functional>
#include <memory>

class CCmdTarget;
class CMDIChildWnd;

// Ties one kind of document to the window that shows it: how to make the
// document and its window, which commands the document answers, and the
// document strings (the name new documents are numbered after, the file
// type's name and extension).
class CDocTemplate {
public:
    struct Strings {
        QString docName;    // "Card": new documents are Card1, Card2, ...
        QString filterName; // the file type in file dialogs
        QString extension;  // with its dot
    };
    using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
    // Makes the (not yet built) window of document; docCommands is the
    // document's command target.
    using FrameFactory = std::function<CMDIChildWnd*(CDocument& document, CCmdTarget* docCommands)>;
    // Binds the document's commands into its command target.
    using CommandBinder = std::function<void(CDocument& document, CCmdTarget& target)>;

    CDocTemplate(Strings strings, DocumentFactory document, FrameFactory frame, CommandBinder commands = {});

    std::unique_ptr<CDocument> CreateNewDocument() const { return m_document(); }
    CMDIChildWnd* CreateNewFrame(CDocument& document, CCmdTarget* docCommands) const;
    void BindCommands(CDocument& document, CCmdTarget& target) const;

    const Strings& GetStrings() const { return m_strings; }
    // The file dialogs' filter, "Name (*.ext)".
    QString GetFilter() const;

private:
    Strings m_strings;
    DocumentFactory m_document;
    FrameFactory m_frame;
    CommandBinder m_commands;
};
