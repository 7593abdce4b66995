/*
 * Replays a student's walks, oldest first, into a standing for each of the four tasks, and derives
 * from it a progress list or the next exercise. CourseProgress and ChooseNextExercise both begin
 * with Replay and keep nothing between calls, so the list of walks is the whole state. The choice
 * tries a due review, a review within the sitting, practice, and last an early review, then cuts
 * the properties to what the generator can draw. Properties are codes at the edges and bits of a
 * PropertySet inside, where bit k is the k-th code of the task's list.
 */
#include "tutor/course.h"

#include "platform/catalogue.h"
#include "platform/errors.h"
#include "tutor/exercise_properties.h"
#include "tutor/exposure.h"
#include "tutor/split_mix.h"
#include "tutor/task_tutor.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <numeric>

namespace kv {

namespace {

constexpr int kTasks = 4;

// Days from 1970-01-01 to the civil date y-m-d (Hinnant's days_from_civil).
long DaysFromCivil(long y, unsigned m, unsigned d)
{
    // Years are counted from March, which puts the leap day at the end; January and February
    // belong to the year before. 1970-01-01 thus has y 1969, era 4, yoe 369, doy 306 and doe
    // 135080, and 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2 ? 1 : 0;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

std::vector<std::string> Codes(int task)
{
    std::vector<std::string> codes;
    for (const ExerciseProperty& property : TaskExerciseProperties(task))
        codes.emplace_back(property.Code);
    return codes;
}

// A code that is not in the task's list sets no bit, so an unknown property in a walk is ignored,
// and a repeated one counts once.
PropertySet SetOf(const std::vector<std::string>& all, const std::vector<std::string>& codes)
{
    PropertySet set = 0;
    for (std::size_t k = 0; k < all.size(); ++k)
        if (std::find(codes.begin(), codes.end(), all[k]) != codes.end())
            set |= PropertySet(1) << k;
    return set;
}

std::vector<std::string> CodesOf(const std::vector<std::string>& all, PropertySet set)
{
    std::vector<std::string> codes;
    for (std::size_t k = 0; k < all.size(); ++k)
        if ((set & (PropertySet(1) << k)) != 0)
            codes.push_back(all[k]);
    return codes;
}

PropertySet Every(const std::vector<std::string>& all)
{
    return all.empty() ? 0 : static_cast<PropertySet>((std::uint64_t(1) << all.size()) - 1);
}

// One task as the walks leave it.
struct TaskState {
    std::vector<std::string> All;
    int Walks = 0;
    PropertySet Met = 0;
    std::optional<Misconception> LastPattern;
    bool LastFlawless = false;
    PropertySet LastProperties = 0;
    bool Mastered = false;
    long MasteredDay = 0;
    int Reviews = 0;
    long NextReview = 0;
    // Mastered and not walked since: the sitting's review is still to come.
    bool SittingPending = false;
    int OthersSinceMastery = 0;
    std::size_t LastWalk = 0;
};

struct Replayed {
    std::array<TaskState, kTasks + 1> Tasks;
    std::size_t Walks = 0;
    int LastTask = 0;
};

// Runs the walks in date order through the mastery rules. With `today` given, later dates are
// pulled back to it; without it, dates stand as written.
Replayed Replay(const std::vector<CourseWalk>& given, std::optional<long> today)
{
    std::vector<std::size_t> order(given.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // Dates compare as text, which for "YYYY-MM-DD" is the order of time. The sort is stable so
    // that walks with the same text keep the order given, on which "two in a row" depends.
    std::stable_sort(
        order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return given[a].Date < given[b].Date; });
    Replayed replayed;
    for (int task = 1; task <= kTasks; ++task)
        replayed.Tasks[task].All = Codes(task);
    long day = 0;
    for (const std::size_t index : order) {
        const CourseWalk& walk = given[index];
        if (walk.Task < 1 || walk.Task > kTasks)
            continue;
        // An undated walk happened when the one before it did.
        if (const std::optional<long> dated = DayNumber(walk.Date))
            day = *dated;
        if (today)
            day = std::min(day, *today);
        ++replayed.Walks;
        replayed.LastTask = walk.Task;
        for (int other = 1; other <= kTasks; ++other) {
            TaskState& state = replayed.Tasks[other];
            if (other != walk.Task && state.Mastered && state.SittingPending && day == state.MasteredDay)
                ++state.OthersSinceMastery;
        }
        TaskState& state = replayed.Tasks[walk.Task];
        const PropertySet properties = SetOf(state.All, walk.Properties);
        // Moves that follow a misconception are not the method's, even where the practice lets them
        // pass (a tie broken another way): such a walk is not right at every step.
        const bool flawless = walk.Flawless && !walk.Pattern;
        ++state.Walks;
        state.LastWalk = replayed.Walks;
        state.Met |= properties;
        state.LastPattern = flawless ? std::nullopt : walk.Pattern;
        // Say mastery on day 10 sets the review for day 11. A flawless walk on day 10 ends the
        // sitting's review but leaves the schedule alone; one on day 12 gives Reviews 1 and the
        // next on day 15, and one on day 15 gives Reviews 2 and day 22. A walk with a slip ends
        // mastery at once, whatever the day.
        if (state.Mastered) {
            state.SittingPending = false;
            if (!flawless) {
                // A slip on review: back to practice, mastery to be earned again.
                state.Mastered = false;
                state.Reviews = 0;
            } else if (day >= state.NextReview) {
                ++state.Reviews;
                state.NextReview = day + ReviewInterval(state.Reviews);
            }
        } else if (flawless && state.LastFlawless && (properties | state.LastProperties) == Every(state.All)) {
            // Reached when this walk and the last were both flawless and their properties together
            // are the full set: with three properties, 011 after 100 gives 111. Only neighbours
            // count, so 001, 010, 100 in turn do not master the task, though Met is then full.
            state.Mastered = true;
            state.MasteredDay = day;
            state.Reviews = 0;
            state.NextReview = day + ReviewInterval(0);
            state.SittingPending = true;
            state.OthersSinceMastery = 0;
        }
        // Set after the test above, which needs the previous walk's values. After a slip on review
        // this leaves LastFlawless false, so the next walk cannot restore mastery by itself.
        state.LastFlawless = flawless;
        state.LastProperties = properties;
    }
    return replayed;
}

// FNV-1a over the bytes; the cast to unsigned char keeps a negative char from flipping the high
// bits, so the hash does not depend on whether char is signed.
std::uint64_t Mix(std::uint64_t hash, std::string_view bytes)
{
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ULL;
    }
    // A separator, so that "ab","c" and "a","bc" differ.
    hash ^= 0xFF;
    return hash * 0x100000001B3ULL;
}

// A seed in 1..999999999 drawn from every walk given, in their order, and the day.
std::uint64_t SeedOf(const std::vector<CourseWalk>& walks, const std::string& today)
{
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const CourseWalk& walk : walks) {
        hash = Mix(hash, std::to_string(walk.Task));
        hash = Mix(hash, walk.Date);
        hash = Mix(hash, walk.Flawless ? "1" : "0");
        hash = Mix(hash, walk.Pattern ? MisconceptionCode(*walk.Pattern) : "");
        for (const std::string& code : walk.Properties)
            hash = Mix(hash, code);
    }
    hash = Mix(hash, today);
    return SplitMix(hash).Below(999999999) + 1;
}

std::string Meanings(int task, const std::vector<std::string>& codes)
{
    std::string text;
    for (const ExerciseProperty& property : TaskExerciseProperties(task))
        if (std::find(codes.begin(), codes.end(), property.Code) != codes.end()) {
            if (!text.empty())
                text += "; ";
            text += property.Meaning;
        }
    return text;
}

ExerciseOptions CourseOptions(int task, std::uint64_t seed)
{
    ExerciseOptions options;
    options.Vertices = task == 2 ? 7 : 8;
    options.FirstPart = options.SecondPart = 4;
    options.Density = 0.4;
    options.MinWeight = 1;
    options.MaxWeight = 9;
    options.Seed = seed;
    return options;
}

// The properties asked if some graph of the course's size has them all, else as many of them as
// the draws give together: each in the order asked, kept when a graph has it with those kept before.
std::vector<std::string> Drawable(int task, const ExerciseOptions& options, const std::vector<std::string>& asked)
{
    // Tries the real generator and drops the graph it makes; a RuntimeError counts as "cannot be
    // drawn", while an unrelated exception passes through.
    const auto draws = [&](const std::vector<std::string>& codes) {
        try {
            GenerateExercising(task, options, codes);
            return true;
        } catch (const RuntimeError&) {
            return false;
        }
    };
    if (asked.empty() || draws(asked))
        return asked;
    // Greedy: if b cannot be drawn with a but c can, asking a, b, c keeps a and c. An earlier code
    // is not given up for a later one, and the result is empty when none can be drawn alone.
    std::vector<std::string> kept;
    for (const std::string& code : asked) {
        kept.push_back(code);
        if (!draws(kept))
            kept.pop_back();
    }
    return kept;
}

// Fills `next` for an unmastered task by the first case that fits: no walks yet, a misconception
// in the last walk that the tutor has an exposure for, else the properties still wanted.
void Practice(const TaskState& state, int task, NextExercise& next)
{
    next.Task = task;
    if (state.Walks == 0) {
        next.WorkedExample = true;
        next.Properties = state.All;
        next.Reason = Format(Tr("Course",
                                 "A worked example of Task %1 first: the method's first steps are shown, then the "
                                 "walk is yours"),
            { std::to_string(task) });
        return;
    }
    if (state.LastPattern && TutorOf(task)) {
        for (const Exposure& exposure : TutorOf(task)->Exposures())
            if (exposure.What == *state.LastPattern) {
                for (const std::string_view code : exposure.Properties)
                    if (!code.empty())
                        next.Properties.emplace_back(code);
                next.Reason = Tr("Course", exposure.Reason);
                return;
            }
    }
    const PropertySet every = Every(state.All);
    // After a flawless walk, what it lacked is enough for mastery; after a slip the last walk
    // counts for nothing and the full set is wanted. With 111 as the full set and 011 walked
    // flawlessly, this is 100.
    PropertySet want = every & ~(state.LastFlawless ? state.LastProperties : 0);
    // A flawless walk that had the full set leaves nothing over, yet a second one is still needed,
    // so the full set is asked again.
    if (want == 0)
        want = every;
    const PropertySet unmet = want & ~state.Met;
    if (unmet != 0) {
        next.Properties = CodesOf(state.All, unmet);
        next.Reason = Format(
            Tr("Course", "This graph has what your walks have not met yet: %1"), { Meanings(task, next.Properties) });
    } else if (state.LastFlawless) {
        next.Properties = CodesOf(state.All, want);
        next.Reason = Format(Tr("Course", "One more walk right at every step, on what the last graph lacked: %1"),
            { Meanings(task, next.Properties) });
    } else {
        next.Properties = CodesOf(state.All, want);
        next.Reason = Format(Tr("Course", "Another try, on a graph with %1"), { Meanings(task, next.Properties) });
    }
}

} // namespace

int ReviewInterval(int reviewsPassed)
{
    return reviewsPassed <= 0 ? 1 : reviewsPassed == 1 ? 3 : 7;
}

std::optional<long> DayNumber(const std::string& date)
{
    if (date.size() < 10 || date[4] != '-' || date[7] != '-')
        return std::nullopt;
    int digits[8] = {};
    for (int k = 0, at = 0; k < 10; ++k) {
        if (k == 4 || k == 7)
            continue;
        if (date[k] < '0' || date[k] > '9')
            return std::nullopt;
        digits[at++] = date[k] - '0';
    }
    if (date.size() > 10 && date[10] != 'T' && date[10] != ' ')
        return std::nullopt;
    const long y = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
    const unsigned m = static_cast<unsigned>(digits[4] * 10 + digits[5]);
    const unsigned d = static_cast<unsigned>(digits[6] * 10 + digits[7]);
    static constexpr unsigned kLength[] = { 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The month is tested before it indexes kLength. February has 29 there, so the leap test is
    // what turns down 2025-02-29.
    if (m < 1 || m > 12 || d < 1 || d > kLength[m - 1] || (m == 2 && d == 29 && !leap))
        return std::nullopt;
    return DaysFromCivil(y, m, d);
}

std::string DayText(long day)
{
    // Hinnant's civil_from_days.
    day += 719468;
    // The inverse of DaysFromCivil, with day 0 now at 1 March of year 0. Subtracting 146096 first
    // rounds the era down for days before that.
    const long era = (day >= 0 ? day : day - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(day - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp counts months from March as 0: 1970-01-01 has doy 306, so mp is 10, m is 1 and d is 306 -
    // 306 + 1 = 1.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const long y = static_cast<long>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
    char text[48];
    std::snprintf(text, sizeof text, "%04ld-%02u-%02u", y, m, d);
    return text;
}

std::vector<TaskProgress> CourseProgress(const std::vector<CourseWalk>& walks)
{
    const Replayed replayed = Replay(walks, std::nullopt);
    std::vector<TaskProgress> progress;
    for (int task = 1; task <= kTasks; ++task) {
        const TaskState& state = replayed.Tasks[task];
        TaskProgress line;
        line.Task = task;
        line.Walks = state.Walks;
        line.Met = CodesOf(state.All, state.Met);
        line.LastPattern = state.LastPattern;
        line.Mastered = state.Mastered;
        if (state.Mastered) {
            line.Reviews = state.Reviews;
            line.NextReview = DayText(state.NextReview);
        }
        progress.push_back(std::move(line));
    }
    return progress;
}

NextExercise ChooseNextExercise(const std::vector<CourseWalk>& walks, const std::string& today)
{
    // If `today` is no real day, `now` is 0 and walk dates are not capped, so reviews set for days
    // after 1970-01-01 are not due.
    const std::optional<long> day = DayNumber(today);
    const Replayed replayed = Replay(walks, day);
    const long now = day.value_or(0);
    NextExercise next;
    const auto review = [&](int task, std::string reason) {
        next.Task = task;
        next.Review = true;
        next.Properties = replayed.Tasks[task].All;
        next.Reason = std::move(reason);
    };
    // The review due longest, then the sitting's.
    int due = 0;
    for (int task = 1; task <= kTasks; ++task) {
        const TaskState& state = replayed.Tasks[task];
        if (state.Mastered && now >= state.NextReview
            && (due == 0 || state.NextReview < replayed.Tasks[due].NextReview))
            due = task;
    }
    if (due != 0) {
        review(due,
            Format(Tr("Course", "Review of Task %1, mastered before: its review was due on %2"),
                { std::to_string(due), DayText(replayed.Tasks[due].NextReview) }));
    } else {
        for (int task = 1; task <= kTasks && next.Task == 0; ++task) {
            const TaskState& state = replayed.Tasks[task];
            // SittingPending lasts until the task's next walk, so a review that was offered but
            // not walked is offered again. From the next day on, the due date above takes over.
            if (state.Mastered && state.SittingPending && state.MasteredDay == now
                && state.OthersSinceMastery >= kInterleavedReview)
                review(task,
                    Format(Tr("Course", "Review of Task %1, mastered earlier in this sitting, between the other tasks"),
                        { std::to_string(task) }));
        }
    }
    if (next.Task == 0) {
        // Stays with the last task until it is mastered; with no walks this is 0 and the first
        // unmastered task is taken.
        int task = replayed.LastTask;
        if (task == 0 || replayed.Tasks[task].Mastered) {
            task = 0;
            for (int t = 1; t <= kTasks && task == 0; ++t)
                if (!replayed.Tasks[t].Mastered)
                    task = t;
        }
        if (task != 0) {
            Practice(replayed.Tasks[task], task, next);
        } else {
            int first = 1;
            for (int t = 2; t <= kTasks; ++t)
                if (replayed.Tasks[t].NextReview < replayed.Tasks[first].NextReview)
                    first = t;
            review(first,
                Format(Tr("Course", "Every task is mastered: an early review of Task %1, due on %2"),
                    { std::to_string(first), DayText(replayed.Tasks[first].NextReview) }));
        }
    }
    // The task must be settled by now, since size and properties depend on it. Drawable tests with
    // the same options and seed that the caller receives.
    next.Options = CourseOptions(next.Task, SeedOf(walks, today));
    next.Properties = Drawable(next.Task, next.Options, next.Properties);
    return next;
}

} // namespace kv
