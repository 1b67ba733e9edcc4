#pragma once

#include "elements/ElementKind.h"

#include <span>

struct CRuntimeClass;

// The element classes a card file or the clipboard may hold: only these are
// created when an element list is read.
std::span<const CRuntimeClass* const> CardElementClasses();

// The kind of an element of the named class; KIND_UNKNOWN for any other name.
ElementKind KindFromClassName(const char* className);
