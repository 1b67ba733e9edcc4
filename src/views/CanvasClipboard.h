#pragma once

#include "document/CardElementList.h"
#include "platform/core/Rect.h"
#include "platform/core/Size.h"

#include <QtGui/QImage>

#include <cstdint>
#include <optional>

class CCanvasView;
class QMimeData;

// Copy, cut, duplicate and paste on a canvas. Copy puts the selection on
// the clipboard in the program's own format. Paste takes every format the
// clipboard offers, in this order: the program's elements (moved 10 units
// right and down onto the current panel and selected), plain text (a new
// text element, sized by its length) and a picture (a new keyed picture
// element, selected). The clipboard may hold anything: every format is read
// and checked before the card changes, and a payload that fails is reported
// and pastes nothing.
class CCanvasClipboard {
public:
    static constexpr int PASTE_OFFSET = 10;
    static constexpr CPoint TEXT_CORNER{120, 120};
    static constexpr CPoint PICTURE_CORNER{110, 110};
    // A pasted text's box is at least this wide and high.
    static constexpr int MIN_TEXT_SIDE = 50;
    // The largest picture a paste takes, in bytes of 32-bit pixels.
    static constexpr std::uint64_t MAX_PICTURE_BYTES = std::uint64_t(256) << 20;

    explicit CCanvasClipboard(CCanvasView& view);

    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnEditDuplicate();
    // Whether the system clipboard, or data, holds a format paste takes.
    static bool CanPaste();
    static bool CanPaste(const QMimeData* data);

    // What copying elements puts on the clipboard (the caller owns it).
    static QMimeData* MimeDataOf(const CCardElementRefList& elements);
    // Pastes what data holds; false when it held nothing to paste or failed
    // (the failure has been shown).
    bool Paste(const QMimeData* data);

    // The rectangle of a pasted text whose clipboard block holds bytes bytes
    // (its terminating zero included), on a card of the size.
    static CRect TextRect(std::uint64_t bytes, CSize card);

private:
    // What a paste brings, read and checked in full before the card changes.
    struct Payload {
        std::optional<CCardElementList> elements;
        std::optional<QString> text;
        std::optional<QImage> picture;
    };
    // False when the program's format is offered without data (the paste
    // ends there). Throws for a payload that fails its checks.
    static bool ReadPayload(const QMimeData* data, Payload& payload);
    void PasteElements(CCardElementList elements);
    void PasteText(const QString& text);
    void PastePicture(const QImage& picture);

    CCanvasView& m_view;
};
