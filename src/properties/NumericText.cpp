/*
 * Cleans, checks and reads the text of numeric edit fields. Filtering and checking share one test
 * that looks at single characters, so a text that passes need not form a number. The two readers
 * do not use that test: they skip leading white space, take the number found there and ignore what
 * follows, and text without a number reads as 0 instead of reporting an error.
 */
#include "properties/NumericText.h"

#include "properties/PropertyTexts.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <string>

namespace {

bool IsAllowed(QChar c)
{
    return QString::fromLatin1(PropertyTexts::kNumberCharacters).contains(c);
}

int SkipSpace(const QString& text)
{
    int i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return i;
}

} // namespace

QString FilterNumericText(QString text)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (IsAllowed(c)) result.append(c);
    }
    if (result.isEmpty() || result == QLatin1String(PropertyTexts::kLoneSign))
        result = QString(QLatin1Char(PropertyTexts::kDefaultNumber[0]));
    return result;
}

bool IsNumericText(const QString& text)
{
    if (text.trimmed().isEmpty()) return false;
    for (QChar c : text) {
        if (!IsAllowed(c)) return false;
    }
    return true;
}

int LeadingInteger(const QString& text)
{
    int i = SkipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        // Stopping one above INT_MAX lets "-2147483648" come out exactly, while "2147483648" is
        // cut to INT_MAX below. It also keeps the next multiplication by 10 far inside 64 bits,
        // however many digits follow.
        if (value > std::int64_t(INT_MAX) + 1) value = std::int64_t(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    return int(value);
}

double LeadingNumber(const QString& text)
{
    const int start = SkipSpace(text);
    // Only the characters a number may hold are looked at, as plain bytes.
    std::string bytes;
    // Ends at the first character outside ASCII, so the cast to char loses nothing.
    for (int i = start; i < text.size() && text[i].unicode() < 0x80; ++i)
        bytes.push_back(char(text[i].unicode()));
    std::size_t from = 0;
    if (!bytes.empty() && bytes[0] == '+') from = 1;
    // from_chars takes a minus but no plus, which is why a plus is stepped over. Without this test
    // "+-5" would then read as -5.
    if (from == 1 && bytes.size() > 1 && bytes[1] == '-') return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(bytes.data() + from, bytes.data() + bytes.size(), value);
    // A number too large for a double, such as "1e999", also fails here and gives 0.
    return result.ec == std::errc() ? value : 0.0;
}
