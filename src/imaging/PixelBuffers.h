#pragma once

#include <QtGui/QImage>

#include <cstddef>

// Pixel memory for the filters' large results. A fresh buffer of a large
// picture costs more in the page faults of its first touch than the filter
// spends on it: large buffers are mapped in huge pages where the system has
// them, and a freed one is kept for the next result of its size (the next
// preview of the same effect), up to a byte budget.
namespace PixelBuffers {

// Buffers this large or larger come from the pool.
inline constexpr qsizetype kLargeBytes = qsizetype(4) << 20;
// What the pool keeps of freed buffers.
inline constexpr qsizetype kKeptBytes = qsizetype(256) << 20;

// A Format_ARGB32 picture whose pixels are not set: the caller writes every
// one. Null when the memory cannot be had.
QImage NewArgb32(QSize size);

// The bytes of freed buffers kept now.
qsizetype KeptBytes();
// Drops every kept buffer.
void ReleaseKept();

} // namespace PixelBuffers
