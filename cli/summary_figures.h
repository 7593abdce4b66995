#pragma once

#include "tutor/course.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kv::summary {

// One document read: a practice session (saved or from --practice --json) or a checked answer.
struct Attempt {
    std::string Student;
    int Task = 0;
    // What the row names the exercise by: "seed S" when it came from a seeded exercise, else the
    // graph's hash; and the hash alone, which tells exercises apart.
    std::string Exercise;
    std::string Hash;
    // "practice", "practice-supports" or "check".
    std::string Kind;
    int RightFirstTime = 0;
    int Steps = 0;
    int Shown = 0;
    bool Finished = false;
    double Fraction = 0;
    // The code of the misconception the document names, or empty.
    std::string Pattern;
    std::string Date;
    std::string File;
    // With --verify: "yes", or the first reason the document's figures are not borne out.
    std::string Verified;
    // A checked answer's faults, each kind once ("cycle", "missing"); a practice walk's wrong
    // moves, counted by their kind ("heavier": 2).
    std::vector<std::string> Faults;
    std::map<std::string, int> WrongMoves;
    // A practice session: the walk it was, as the course reads it.
    std::optional<CourseWalk> Walk;
};

// A row: the best attempt of one student at one exercise, and how many there were.
struct Row {
    Attempt Best;
    int Attempts = 0;
};

struct Unreadable {
    std::string File;
    std::string Reason;
};

// The class's mean per task and kind, each row counted once.
struct Mean {
    int Task = 0;
    std::string Kind;
    int Rows = 0;
    double Fraction = 0;
};

// How many students followed a misconception, in any attempt, and in how many attempts.
struct PatternCount {
    int Task = 0;
    std::string Code;
    int Students = 0;
    int Attempts = 0;
};

// How many students made a fault or a wrong move of one kind, in any attempt, and how often: the
// answers that hold the fault, or the wrong moves.
struct KindCount {
    int Task = 0;
    std::string Kind;
    int Students = 0;
    int Times = 0;
};

// A student's rows taken together: how many exercises, attempts, the best and the mean of the
// rows' fractions, the rows finished, the rows whose best walk was right first time at every step
// (a checked answer: right), and with --verify the rows verified.
struct StudentLine {
    std::string Student;
    int Exercises = 0;
    int Attempts = 0;
    double Best = 0;
    double Mean = 0;
    int Finished = 0;
    int Flawless = 0;
    int Verified = 0;
    // Where the student stands in each task (1..4), from their practice walks in date order.
    std::vector<TaskProgress> Mastery;
};

// Every figure of a summary, computed once from the documents read and written as CSV, JSON or
// an HTML page.
struct ClassSummary {
    std::vector<Row> Rows;
    std::vector<Unreadable> NotRead;
    // The documents read, a copy counted once.
    std::size_t Read = 0;
    // The class's mean, each row counted once.
    double Fraction = 0;
    std::vector<Mean> Means;
    std::vector<PatternCount> Patterns;
    std::vector<KindCount> Faults;
    std::vector<KindCount> WrongMoves;
    std::vector<StudentLine> Students;
    bool Verify = false;
};

// The summary as one HTML page that needs nothing else: its style and its chart inline, no script,
// every text from a document escaped. In the user's language.
std::string SummaryHtml(const ClassSummary& summary);

} // namespace kv::summary
