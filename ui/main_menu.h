#pragma once

#include <QAction>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

class QAbstractButton;
class QMenuBar;

namespace kv {

class TMainForm;

// Makes the main window's menus on `bar` from one table of its commands, each calling the
// window's handler of the same name through the error box; returns the actions by name
// ("RunItem"), for the buttons that share them.
std::map<std::string, QAction*, std::less<>> CreateMainMenu(TMainForm& form, QMenuBar& bar);

// The buttons keep their own captions and pictures but do what their menu items (named beside
// them) do, through the same actions, and are enabled as those are.
void ShareMenuActions(std::initializer_list<std::pair<QAbstractButton*, const char*>> buttons,
    const std::map<std::string, QAction*, std::less<>>& actions);

} // namespace kv
