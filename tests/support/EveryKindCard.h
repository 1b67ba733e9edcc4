#pragma once

#include <QtCore/QByteArray>

#include <memory>

class CCardDoc;

// A quarter-fold card that holds an element of every kind on its first panel
// and a few more on the others: fills of every family (solid, hatch, linear,
// radial and rectangular path gradients), shadows, turns, opacity below 255,
// text, freehand strokes, a picture and a background. It went once through
// the file, so it stands as a card that was opened.
namespace EveryKindCard {

std::unique_ptr<CCardDoc> Make();

// The card as its file keeps it.
QByteArray Saved(CCardDoc& doc);
// A new card read from such bytes.
std::unique_ptr<CCardDoc> Loaded(const QByteArray& bytes);

} // namespace EveryKindCard
