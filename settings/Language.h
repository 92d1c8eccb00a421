// The language the program speaks: the choice stored in the settings over Windows' own
// interface language.
#pragma once
#include "core/Texts.h"

LanguageChoice StoredLanguageChoice();
bool StoreLanguageChoice(LanguageChoice choice);  // false where the registry refused it
// Speaks what the choice means on this Windows and answers which language that is.
Language SpeakAsChosen(LanguageChoice choice);
