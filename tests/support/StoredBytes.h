#pragma once

#include "platform/core/Archive.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

// The bytes an object's Serialize writes into a storing archive: a card as
// its file keeps it, an element as its block.
template <class T> QByteArray StoredBytes(T& object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    object.Serialize(ar);
    ar.Flush();
    return bytes;
}
