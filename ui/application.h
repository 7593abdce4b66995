#pragma once

namespace kv {

// Starts the application and runs it until the main window closes; the result is the exit code.
int RunApplication(int argc, char** argv);

} // namespace kv
