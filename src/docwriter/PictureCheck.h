// Checks of a picture file before the PDF library is given it: the library
// cannot survive a damaged PNG and embeds a JPEG without looking at it.
#pragma once

#include <string>

// Whether file is a PNG within the pixel cap that reads without error; otherwise why in problem.
bool IsReadablePng(const std::string& file, std::string& problem);
// Whether file is a JPEG whose markers up to its frame header are whole and whose
// frame has a size within the pixel cap and 1, 3 or 4 colour components; otherwise why in problem.
bool IsReadableJpeg(const std::string& file, std::string& problem);
