// Reads the program's clipboard elements from arbitrary bytes. A list that
// reads must draw (as pasted onto a card of the usual size, at a small
// scale) and write and read back the same; any other input must fail with
// the framework's exception and leave the archive version at the current one.
#include "GuiFuzzTarget.h"

#include "document/ClipboardPayload.h"
#include "platform/core/ArchiveVersion.h"
#include "platform/core/Exceptions.h"

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray Rewrite(const CCardElementList& elements)
{
    CCardElementRefList refs;
    for (const auto& e : elements)
        refs.push_back(e.get());
    return CClipboardPayload::Write(refs);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CCardElementList read;
    try {
        read = CClipboardPayload::Read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const CException&) {
        if (g_nArchiveVersion != CURRENT_FILE_VERSION) std::abort();
        return 0;
    }
    if (g_nArchiveVersion != CURRENT_FILE_VERSION) std::abort();
    DrawSmall(read, 425, 550, 0, 0xFFFFFFFFu);
    const QByteArray written = Rewrite(read);
    // Throws, and so fails the run, if the list does not read back.
    if (Rewrite(CClipboardPayload::Read(written)) != written) std::abort();
    return 0;
}
