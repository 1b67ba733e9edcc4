#pragma once

#include "platform/core/Object.h"
#include "platform/core/Rect.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <array>
#include <cstdint>

class QIODevice;
class QPainter;

// Places a picture of the given size inside rect. Codes 1-9 pick a corner,
// an edge centre or the centre (rows top, middle, bottom; columns left,
// centre, right) and clip the result to rect; 10 fills rect; 11 fits the
// picture into rect keeping its proportions, centred; any other code leaves
// rect as it is.
void AlignRect(CRect* rect, const CSize* size, int alignment);

// One Windows metafile, loaded from a file with or without the placeable
// header and played into a rectangle of a painter. The document keeps one as
// the loader through which metafiles become pictures.
class CMetafilePicture : public CObject {
    DECLARE_SERIAL(CMetafilePicture)

public:
    static constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
    static constexpr int kHeaderBytes = 24;

    CMetafilePicture();

    // Opens path and loads it. A file that cannot be opened or read, or that
    // is not a regular file, is reported through the prompt and gives false.
    bool LoadFromFile(const QString& path);
    // Reads a metafile from the device's current position. True when the
    // object then holds a metafile. A short or truncated file, a metafile
    // type other than 1 or 2, or a size in words beyond the file gives false
    // and leaves the object empty.
    bool Load(QIODevice* file);

    // Plays the metafile into rect; with a placeable header the picture's
    // size in tenths of a millimetre is placed first by AlignRect.
    void Draw(QPainter& painter, const CRect& rect, int alignment) const;

    // The header bytes, then the metafile's length and bytes.
    void Serialize(CArchive& ar) override;

    bool HasMetafile() const { return !m_metafile.isEmpty(); }
    // The picture's own size in its units: the placeable header's box (the
    // header's units per inch being its resolution) or, without the header,
    // the window extent the records set; (0, 0) when there is neither.
    CSize GetNaturalSize() const;

    // The placeable header as read (22 bytes and 2 of padding); zero when none.
    std::array<std::uint8_t, kHeaderBytes> m_header{};
    // The metafile from its 18-byte header on; empty when there is none.
    QByteArray m_metafile;

private:
    void Clear();
    bool HasPlaceableHeader() const;
    int HeaderShort(int offset) const;
    CRect BoundingBox() const;
};
