#pragma once

// The longest side a card may have, in hundredths of an inch. The new-card
// and layout dialogs make sheets of at most 25 inches a side, so no card they
// make has a side above 2500; cards up to twice that are read, leaving room
// for cards made otherwise. A file whose card is larger is refused: its sheet
// pictures alone would need gigabytes.
inline constexpr int MAX_CARD_SIDE = 5000;
