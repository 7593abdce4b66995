#pragma once

#include "ui/task_description_form.h"

namespace kv {

// What Task 3 computes, how, from which input and with which result.
class TAboutTask3Form final : public TTaskDescriptionForm {
    Q_OBJECT
public:
    TAboutTask3Form();
};

extern TAboutTask3Form* AboutTask3Form;

} // namespace kv
