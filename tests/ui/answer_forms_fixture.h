#pragma once

#include "ui/KV_CheckAnswerUnit.h"
#include "ui/KV_ExerciseUnit.h"
#include "windows_fixture.h"

namespace kv::test {

// The program's windows with the Check-answer and New-exercise dialogs, made here when the
// program's own start-up does not make them.
class AnswerFormsTest : public WindowsTest {
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        if (!CheckAnswerForm) {
            CheckAnswerForm = new TCheckAnswerForm;
            ownCheck_ = true;
        }
        if (!ExerciseForm) {
            ExerciseForm = new TExerciseForm;
            ownExercise_ = true;
        }
    }

    void TearDown() override
    {
        if (ownCheck_) {
            delete CheckAnswerForm;
            CheckAnswerForm = nullptr;
        }
        if (ownExercise_) {
            delete ExerciseForm;
            ExerciseForm = nullptr;
        }
        WindowsTest::TearDown();
    }

private:
    bool ownCheck_ = false;
    bool ownExercise_ = false;
};

} // namespace kv::test
