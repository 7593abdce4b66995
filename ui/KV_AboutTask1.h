#pragma once

#include "ui/task_description_form.h"

namespace kv {

// What Task 1 computes, how, from which input and with which result.
class TAboutTask1Form final : public TTaskDescriptionForm {
    Q_OBJECT
public:
    TAboutTask1Form();
};

extern TAboutTask1Form* AboutTask1Form;

} // namespace kv
