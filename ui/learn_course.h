#pragma once

#include "project/saved_session.h"
#include "tutor/course.h"

#include <QDateTime>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kv {

// The clock the course reads the day and the sessions' times from: the system's in UTC unless
// replaced (the tests set the day); nullptr restores the system's.
using LearnClock = std::function<QDateTime()>;
void SetLearnClock(LearnClock clock);
QDateTime LearnNow();

// The student's course as the window keeps it: the record of their walks in the settings, the
// progress and the next exercise computed from it, and the walk given and not yet recorded.
class LearnCourse {
public:
    // Reads the record kept in the settings; a kept record that cannot be read is set aside (as
    // kUnreadCourseRecordSetting) and the course starts from none.
    LearnCourse();

    const std::vector<SavedSession>& Sessions() const { return sessions_; }
    std::vector<TaskProgress> Progress() const;
    NextExercise Next() const;
    // The record as "Save progress..." writes it.
    std::string RecordText() const;

    // Records a walk and keeps the record.
    void Append(SavedSession session);
    void Replace(std::vector<SavedSession> sessions);

    // The walk given by the course and not yet recorded, by the graph it was drawn as.
    struct Walk {
        NextExercise Given;
        std::string GraphHash;
    };
    const std::optional<Walk>& Pending() const { return pending_; }
    void Give(NextExercise next, std::string graphHash) { pending_ = Walk { std::move(next), std::move(graphHash) }; }
    void Forget() { pending_.reset(); }

private:
    void KeepRecord() const;

    std::vector<SavedSession> sessions_;
    std::optional<Walk> pending_;
};

// Today as the course takes it, "YYYY-MM-DD" by the learn clock.
std::string LearnToday();

} // namespace kv
