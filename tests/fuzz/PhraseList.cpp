// Reads a phrase list from arbitrary bytes. Whatever the bytes, every
// category read is named, is found again by its name, and every phrase of it
// splits into parts that are pieces of the phrase.
#include "dialogs/PhraseListFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CPhraseListFile file;
    file.Parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const QString& name : file.GetSectionNames()) {
        if (name.isEmpty()) std::abort();
        for (const QString& phrase : file.GetSectionLines(name)) {
            if (phrase.isEmpty()) std::abort();
            const auto [first, second] = CPhraseListFile::Split(phrase);
            if (!phrase.contains(first) || !phrase.contains(second)) std::abort();
            if (first.size() + second.size() >= phrase.size() && !(first.isEmpty() && second.isEmpty()))
                std::abort();
        }
    }
    return 0;
}
