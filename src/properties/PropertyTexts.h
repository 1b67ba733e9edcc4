#pragma once

// The fixed texts and numbers of the property pages, in one place.
namespace PropertyTexts {

// ---- numeric edit fields
// The characters a number text may hold.
inline constexpr char kNumberCharacters[] = "0123456789-";
// What an edit holds while a negative number is begun.
inline constexpr char kLoneSign[] = "-";
// What a text without a number becomes; one character.
inline constexpr char kDefaultNumber[] = "0";
// Replacements for a value out of range, each inside the range it replaces.
inline constexpr char kLineEdgeChangeText[] = "100";
inline constexpr char kLineEdgeValidateText[] = "100";
inline constexpr char kPositionChangeText[] = "100";
// The smallest and largest width and height a page enters; the minimum is
// also the first (and smallest) size of the font list.
inline constexpr char kMinimumSizeText[] = "8";
inline constexpr char kMaximumSizeText[] = "2000";

// Bounds, inclusive, in canvas units (degrees for the angle).
inline constexpr int kCoordinateLower = -100;
inline constexpr int kCoordinateUpper = 2000;
inline constexpr int kSizeLower = 1;
inline constexpr int kSizeUpper = 2000;
inline constexpr int kAngleLower = -999;
inline constexpr int kAngleUpper = 1000;
// A line's width as typed; the up-down steps within 1 to 30.
inline constexpr int kLineWidthLower = 0;
inline constexpr int kLineWidthUpper = 2000;
inline constexpr char kLineWidthText[] = "1";
inline constexpr int kLineWidthStepMin = 1;
inline constexpr int kLineWidthStepMax = 30;

// ---- messages
inline constexpr char kSameEndpoints[] =
    "A line needs two different end points: its left, top, right and bottom may not all be the same.";

// ---- transparency sliders: prefix, the position, suffix
inline constexpr char kTransparencyPrefix[] = "Transparency: ";
inline constexpr char kTransparencySuffix[] = "";

// ---- the picture's size on the position page: prefix, width, separator, height, suffix
inline constexpr char kPictureInfoPrefix[] = "Picture: ";
inline constexpr char kPictureInfoSeparator[] = " x ";
inline constexpr char kPictureInfoSuffix[] = " pixels";

} // namespace PropertyTexts
