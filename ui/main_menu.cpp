#include "ui/main_menu.h"

#include "ui/KV_MainUnit.h"
#include "ui/guarded.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace kv {

namespace {

// The menu bar's menus in their order, by their titles.
enum MenuIndex { FileMenu, EditMenu, TaskMenu, SettingsMenu, HelpMenu };
const char* const kMenuTitles[] = {
    QT_TRANSLATE_NOOP("MainMenu", "&File"),
    QT_TRANSLATE_NOOP("MainMenu", "&Edit"),
    QT_TRANSLATE_NOOP("MainMenu", "&Task"),
    QT_TRANSLATE_NOOP("MainMenu", "&Settings"),
    QT_TRANSLATE_NOOP("MainMenu", "&Help"),
};

// The menu bar's commands, menu by menu in their order; each calls the handler of the button that
// does the same, through the same error box. A command is added with one line here; a caption of
// "-" is a separator. The captions are looked up in the user's language when the menus are made.
struct MenuCommand {
    MenuIndex Menu;
    const char* Name;
    const char* Caption;
    const char* Shortcut;
    void (TMainForm::*Handler)();
    // An item that is on or off, such as a display choice.
    bool Checkable = false;
};

const MenuCommand kMenuCommands[] = {
    { FileMenu, "NewItem", QT_TRANSLATE_NOOP("MainMenu", "&New..."), "Ctrl+N", &TMainForm::NewButtonClick },
    { FileMenu, "OpenItem", QT_TRANSLATE_NOOP("MainMenu", "&Open..."), "Ctrl+O", &TMainForm::OpenButtonClick },
    { FileMenu, "SaveItem", QT_TRANSLATE_NOOP("MainMenu", "&Save"), "Ctrl+S", &TMainForm::SaveButtonClick },
    { FileMenu, "SaveResultItem", QT_TRANSLATE_NOOP("MainMenu", "Save &result..."), "",
        &TMainForm::SaveOutputButtonClick },
    { FileMenu, "SaveImageItem", QT_TRANSLATE_NOOP("MainMenu", "Save &image..."), "",
        &TMainForm::SaveImageButtonClick },
    { FileMenu, "", "-", "", nullptr },
    { FileMenu, "NewExerciseItem", QT_TRANSLATE_NOOP("MainMenu", "New e&xercise..."), "",
        &TMainForm::NewExerciseItemClick },
    { FileMenu, "EditGraphItem", QT_TRANSLATE_NOOP("MainMenu", "&Edit graph..."), "Ctrl+E",
        &TMainForm::EditGraphItemClick },
    { FileMenu, "", "-", "", nullptr },
    { FileMenu, "PrintReportItem", QT_TRANSLATE_NOOP("MainMenu", "&Print report..."), "Ctrl+P",
        &TMainForm::PrintEditorButtonClick },
    { FileMenu, "", "-", "", nullptr },
    { FileMenu, "QuitItem", QT_TRANSLATE_NOOP("MainMenu", "&Quit"), "Ctrl+Q", &TMainForm::QuitClick },
    { EditMenu, "CopyPictureItem", QT_TRANSLATE_NOOP("MainMenu", "Copy &picture"), "", &TMainForm::CopyPictureClick },
    { EditMenu, "CopyReportItem", QT_TRANSLATE_NOOP("MainMenu", "Copy &report"), "", &TMainForm::CopyReportClick },
    { TaskMenu, "RunItem", QT_TRANSLATE_NOOP("MainMenu", "&Run"), "F5", &TMainForm::RunButtonClick },
    { TaskMenu, "ViewInputItem", QT_TRANSLATE_NOOP("MainMenu", "View &input"), "F6", &TMainForm::ViewInputButtonClick },
    { TaskMenu, "ViewOutputItem", QT_TRANSLATE_NOOP("MainMenu", "View &output"), "F7",
        &TMainForm::ViewOutputButtonClick },
    { TaskMenu, "", "-", "", nullptr },
    { TaskMenu, "StepsItem", QT_TRANSLATE_NOOP("MainMenu", "&Steps..."), "F8", &TMainForm::StepsItemClick },
    { TaskMenu, "CheckAnswerItem", QT_TRANSLATE_NOOP("MainMenu", "&Check answer..."), "Ctrl+K",
        &TMainForm::CheckAnswerItemClick },
    { TaskMenu, "LearnItem", QT_TRANSLATE_NOOP("MainMenu", "&Learn..."), "F9", &TMainForm::LearnItemClick },
    { SettingsMenu, "OptionsItem", QT_TRANSLATE_NOOP("MainMenu", "&Options..."), "", &TMainForm::OptionButtonClick },
    { SettingsMenu, "EdgeWeightsItem", QT_TRANSLATE_NOOP("MainMenu", "Edge &weights"), "",
        &TMainForm::EdgeWeightsItemClick, true },
    { SettingsMenu, "LanguageItem", QT_TRANSLATE_NOOP("MainMenu", "&Language..."), "Ctrl+L",
        &TMainForm::LanguageItemClick },
    { HelpMenu, "AboutTask1Item", QT_TRANSLATE_NOOP("MainMenu", "About Task &1..."), "", &TMainForm::AboutTask1Click },
    { HelpMenu, "AboutTask2Item", QT_TRANSLATE_NOOP("MainMenu", "About Task &2..."), "", &TMainForm::AboutTask2Click },
    { HelpMenu, "AboutTask3Item", QT_TRANSLATE_NOOP("MainMenu", "About Task &3..."), "", &TMainForm::AboutTask3Click },
    { HelpMenu, "AboutTask4Item", QT_TRANSLATE_NOOP("MainMenu", "About Task &4..."), "", &TMainForm::AboutTask4Click },
    { HelpMenu, "", "-", "", nullptr },
    { HelpMenu, "AboutItem", QT_TRANSLATE_NOOP("MainMenu", "&About..."), "", &TMainForm::AboutButtonClick },
};

} // namespace

std::map<std::string, QAction*, std::less<>> CreateMainMenu(TMainForm& form, QMenuBar& bar)
{
    std::map<std::string, QAction*, std::less<>> actions;
    std::map<MenuIndex, QMenu*> menus;
    for (const MenuCommand& command : kMenuCommands) {
        QMenu*& menu = menus[command.Menu];
        if (!menu)
            menu = bar.addMenu(QCoreApplication::translate("MainMenu", kMenuTitles[command.Menu]));
        if (!command.Handler) {
            menu->addSeparator();
            continue;
        }
        auto* action = menu->addAction(QCoreApplication::translate("MainMenu", command.Caption));
        action->setObjectName(QString::fromLatin1(command.Name));
        actions.emplace(command.Name, action);
        if (*command.Shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(command.Shortcut)));
        action->setCheckable(command.Checkable);
        QObject::connect(action, &QAction::triggered, &form,
            [&form, handler = command.Handler] { Guarded(&form, [&form, handler] { (form.*handler)(); }); });
    }
    return actions;
}

void ShareMenuActions(std::initializer_list<std::pair<QAbstractButton*, const char*>> buttons,
    const std::map<std::string, QAction*, std::less<>>& actions)
{
    for (const auto& [button, name] : buttons) {
        QAction* action = actions.at(name);
        QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
        QObject::connect(
            action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
        button->setEnabled(action->isEnabled());
    }
}

} // namespace kv
