// Loads a metafile from arbitrary bytes and plays it. A file that loads must
// draw without fault and come back unchanged through its archive form; a file
// that does not load must leave the picture empty.
#include "GuiFuzzTarget.h"

#include "imaging/MetafilePicture.h"
#include "platform/core/Archive.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray Store(CMetafilePicture& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    picture.Serialize(ar);
    ar.Flush();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    buffer.open(QIODevice::ReadOnly);
    CMetafilePicture picture;
    if (!picture.Load(&buffer)) {
        if (picture.HasMetafile()) std::abort();
        return 0;
    }
    picture.GetNaturalSize();

    QImage image(96, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.Draw(painter, CRect(0, 0, 96, 64), 0);
    picture.Draw(painter, CRect(10, 10, 50, 40), 11);
    painter.end();

    const QByteArray stored = Store(picture);
    CMetafilePicture again;
    CArchive ar(stored);
    again.Serialize(ar); // throws, and so fails the run, if the picture does not read back
    if (again.m_metafile != picture.m_metafile || again.m_header != picture.m_header) std::abort();
    return 0;
}
