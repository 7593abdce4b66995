#pragma once

#include "ui/task_description_form.h"

namespace kv {

// What Task 4 computes, how, from which input and with which result.
class TAboutTask4Form final : public TTaskDescriptionForm {
    Q_OBJECT
public:
    TAboutTask4Form();
};

extern TAboutTask4Form* AboutTask4Form;

} // namespace kv
