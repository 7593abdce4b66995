#include "ui/learn_course.h"

#include "project/course_record.h"
#include "ui/kept_settings.h"

#include <exception>

namespace kv {

namespace {

LearnClock& Clock()
{
    static LearnClock clock;
    return clock;
}

} // namespace

void SetLearnClock(LearnClock clock)
{
    Clock() = std::move(clock);
}

QDateTime LearnNow()
{
    return Clock() ? Clock()().toUTC() : QDateTime::currentDateTimeUtc();
}

std::string LearnToday()
{
    return LearnNow().date().toString(Qt::ISODate).toStdString();
}

LearnCourse::LearnCourse()
{
    const QByteArray kept = KeptValue(kCourseRecordSetting).toString().toUtf8();
    try {
        sessions_ = ReadCourseRecord(std::string(kept.constData(), std::size_t(kept.size())));
    } catch (const std::exception&) {
        // Kept aside, so that the next walk recorded does not lose it.
        sessions_.clear();
        Keep(kUnreadCourseRecordSetting, KeptValue(kCourseRecordSetting));
    }
}

std::vector<TaskProgress> LearnCourse::Progress() const
{
    return CourseProgress(CourseWalksOf(sessions_));
}

NextExercise LearnCourse::Next() const
{
    return ChooseNextExercise(CourseWalksOf(sessions_), LearnToday());
}

std::string LearnCourse::RecordText() const
{
    return CourseRecordText(sessions_);
}

void LearnCourse::Append(SavedSession session)
{
    sessions_.push_back(std::move(session));
    KeepRecord();
}

void LearnCourse::Replace(std::vector<SavedSession> sessions)
{
    sessions_ = std::move(sessions);
    pending_.reset();
    KeepRecord();
}

void LearnCourse::KeepRecord() const
{
    Keep(kCourseRecordSetting, QString::fromStdString(RecordText()));
}

} // namespace kv
