#pragma once

#include "document/CardElementList.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

// The program's own clipboard format: an element list in the form the card
// file keeps it (the count, then each element with its class record), the
// element selected last first. The bytes on the clipboard come from any
// program, so reading checks every count and length before it allocates.
class CClipboardPayload {
public:
    // The MIME type under which the elements travel.
    static QString Format();

    static QByteArray Write(const CCardElementRefList& elements);
    // The elements, read in the current format version whatever version a
    // card being loaded has set. Throws CArchiveException (or
    // CMemoryException) for bytes that are not such a list; nothing is kept
    // of a list that fails.
    static CCardElementList Read(const QByteArray& bytes);
};
