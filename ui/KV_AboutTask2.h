#pragma once

#include "ui/task_description_form.h"

namespace kv {

// What Task 2 computes, how, from which input and with which result.
class TAboutTask2Form final : public TTaskDescriptionForm {
    Q_OBJECT
public:
    TAboutTask2Form();
};

extern TAboutTask2Form* AboutTask2Form;

} // namespace kv
