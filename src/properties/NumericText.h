#pragma once

#include <QtCore/QString>

// What the numeric edit fields of the property pages count as a number. A
// character is allowed when it occurs in the number-character text.

// The text with every character that is not allowed removed; a text left
// empty or holding the lone sign becomes the default number text.
QString FilterNumericText(QString text);
// Whether the text, with white space cut at both ends, is not empty and every
// character of the text as given is allowed.
bool IsNumericText(const QString& text);
// The leading decimal integer after leading white space (an optional sign,
// then digits); 0 when there is none. Values beyond int saturate.
int LeadingInteger(const QString& text);
// The leading decimal number after leading white space (sign, digits, a
// decimal point, an exponent); 0 when there is none.
double LeadingNumber(const QString& text);
