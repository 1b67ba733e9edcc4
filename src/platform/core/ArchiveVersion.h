#pragma once

// The format version written into card files, and the one every element
// reads in except while an older file loads.
inline constexpr int CURRENT_FILE_VERSION = 300;
// The format version of the card file being read; element blocks read their
// layout by it. Loading a card sets it from the file's header, clipboard
// reads set the current version, and both put it back when they end.
inline int g_nArchiveVersion = CURRENT_FILE_VERSION;
