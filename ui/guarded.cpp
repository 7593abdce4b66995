#include "ui/guarded.h"

#include "platform/errors.h"
#include "ui/user_prompts.h"

namespace kv {

void ShowErrorBox(QWidget* parent, const std::string& message)
{
    Prompts().Error(parent, QString::fromStdString(WithFullStop(message)));
}

void ShowMessage(QWidget* parent, const char* message)
{
    Prompts().Message(parent, QString::fromUtf8(message));
}

void ShowMessage(QWidget* parent, const QString& message)
{
    Prompts().Message(parent, message);
}

} // namespace kv
