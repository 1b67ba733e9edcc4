// Reads a card from arbitrary bytes. A card that reads must draw (each panel
// at a small scale, as the panel pictures do), and write and read back the
// same; any other input must fail with the framework's exception, leave the
// card as it was and the archive version at the current one. The run's time
// and memory limits (-timeout, -rss_limit_mb) are the drawing's budget.
#include "GuiFuzzTarget.h"

#include "document/CardDoc.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"

#include <QtCore/QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray Store(CCardDoc& doc)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    doc.Serialize(ar);
    ar.Flush();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CCardDoc doc;
    bool read = false;
    try {
        CArchive ar(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        doc.Serialize(ar);
        read = true;
    } catch (const CException&) {
        if (!doc.m_elements.empty() || doc.m_nCardWidth != 425 || doc.m_nCardHeight != 550) std::abort();
    }
    if (g_nArchiveVersion != CURRENT_FILE_VERSION) std::abort();
    if (!read) return 0;

    for (int panel = 1; panel <= CCardDoc::PANEL_COUNT; ++panel)
        DrawSmall(doc.m_elements, doc.m_nCardWidth, doc.m_nCardHeight, panel,
                  doc.m_panelColors[std::size_t(panel - 1)]);
    const QByteArray written = Store(doc);
    CCardDoc again;
    CArchive ar(written);
    again.Serialize(ar); // throws, and so fails the run, if the card does not read back
    if (Store(again) != written) std::abort();
    return 0;
}
