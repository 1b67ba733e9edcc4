/*
 * Gives the suggester interface its virtual destructor, defined once here.
 */
#include "document/SpellSuggester.h"

CSpellSuggester::~CSpellSuggester() = default;
