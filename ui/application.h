#pragma once

#include "presentation/language.h"

namespace kv {

// The start-up's language, once the application object exists: the one kept by Settings >
// Language..., else the locale's, installed for every window made from now on. Returns it.
Language InstallStartLanguage();

// Starts the application and runs it until the main window closes; the result is the exit code.
int RunApplication(int argc, char** argv);

} // namespace kv
