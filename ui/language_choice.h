#pragma once

#include "presentation/language.h"

namespace kv {

// The language the user chose in Settings > Language..., kept between starts (not in the project
// file, whose format is fixed); the locale's when none was chosen.
Language ChosenLanguage();
void KeepLanguage(Language language);

} // namespace kv
