#pragma once

#include "platform/errors.h"

#include <exception>
#include <new>
#include <string>

class QString;
class QWidget;

namespace kv {

// Shows the application's error box for `message`, with the full-stop rule applied.
void ShowErrorBox(QWidget* parent, const std::string& message);

// Shows a modal message box with an OK button, titled with the application title.
void ShowMessage(QWidget* parent, const char* message);
void ShowMessage(QWidget* parent, const QString& message);

// Runs a handler's body: a failure ends the command and is shown in the error box, so no
// exception ever reaches the event loop and the window keeps working.
template <typename Body> void Guarded(QWidget* parent, Body&& body) noexcept
{
    try {
        try {
            body();
        } catch (const std::bad_alloc&) {
            ShowErrorBox(parent, kOutOfMemoryMessage);
        } catch (const RuntimeError& error) {
            ShowErrorBox(parent, error.what());
        } catch (const std::exception& error) {
            ShowErrorBox(parent, error.what());
        }
    } catch (...) {
        // Showing the box itself failed (out of memory): nothing more can be told to the user.
    }
}

} // namespace kv
