#pragma once

#include "elements/CardElement.h"

#include <list>
#include <memory>

// Elements in drawing order (head drawn first), owned by the list.
using CCardElementList = std::list<std::unique_ptr<CCardElement>>;
// Elements owned elsewhere, such as the selection.
using CCardElementRefList = std::list<CCardElement*>;
