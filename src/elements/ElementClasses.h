#pragma once

// Makes the card element base class and the shape, line, freehand and text
// element classes known to archives, so cards and clipboard data holding them
// can be read. Safe to call more than once.
void RegisterElementClasses();
