/*
 * Cuts paths by searching for '/' and '.', converts text to wide characters and looks up picture
 * encoders by MIME type.
 */
#include "views/PathFunctions.h"

#include "platform/graphics/ImageEncoders.h"

namespace {

// Index of the last '/' at position 1 or later, or -1.
qsizetype LastSeparator(const QString& path)
{
    const qsizetype i = path.lastIndexOf(QLatin1Char('/'));
    return i >= 1 ? i : -1;
}

} // namespace

QString GetPathExtension(const QString& path)
{
    // Stops before index 0, so ".profile" has no extension, while "/a/b.tar.gz" gives "gz".
    for (qsizetype i = path.size() - 1; i >= 1; --i) {
        const QChar c = path.at(i);
        if (c == QLatin1Char('/')) break;
        if (c == QLatin1Char('.')) return path.mid(i + 1);
    }
    return QString();
}

QString GetPathFolder(const QString& path)
{
    const qsizetype i = LastSeparator(path);
    return i < 0 ? QString() : path.left(i);
}

QString GetPathFileName(const QString& path)
{
    const qsizetype i = LastSeparator(path);
    return i < 0 ? QString() : path.mid(i + 1);
}

QString GetPathStem(const QString& path)
{
    const qsizetype start = path.lastIndexOf(QLatin1Char('/')) + 1;
    // Searches forwards from the file name, so "/a.d/b.tar.gz" gives "/a.d/b", while
    // GetPathExtension takes only the last part, "gz".
    const qsizetype dot = path.indexOf(QLatin1Char('.'), start);
    return dot < 0 ? QString() : path.left(dot);
}

std::unique_ptr<wchar_t[]> ToWideString(const QString& text)
{
    // toWCharArray writes no terminator, hence the extra element; where wchar_t has 32 bits a
    // surrogate pair becomes one character, so the end is taken from n, not from size().
    auto out = std::make_unique<wchar_t[]>(size_t(text.size()) + 1);
    const qsizetype n = text.toWCharArray(out.get());
    out[size_t(n)] = L'\0';
    return out;
}

int FindImageEncoder(const QString& mimeType, CLSID* clsid)
{
    const auto& encoders = Gdiplus::ImageEncoders::All();
    for (size_t i = 0; i < encoders.size(); ++i) {
        if (encoders[i].MimeType == mimeType) {
            if (clsid) *clsid = encoders[i].Clsid;
            return int(i);
        }
    }
    return -1;
}
