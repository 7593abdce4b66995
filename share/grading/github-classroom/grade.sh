#!/usr/bin/env bash
# Grades answer.txt against exercise.txt for GitHub Classroom's command grader, which grants the
# points only when this exits with 0 having written nothing to standard error. classroom.yml sets
#   KORVANE_TASK            the exercise's task, 1 to 4
#   KORVANE_EXERCISE_HASH   the graph hash of the exercise handed out, so that an answer is graded
#                           against that graph and no other (the same graph written otherwise, with
#                           CR LF or other spacing, has the same hash)
# Every other exit status comes with its reason on standard error, which the student is shown:
#   0    the answer is correct (korvane-cli's verdict on standard output)
#   1    answer.txt cannot be read (korvane-cli's message)
#   2    the workflow is set wrong: no task 1 to 4, or no exercise hash
#   3    the answer is wrong or cannot be read as an answer (korvane-cli's verdict and faults)
#   4    exercise.txt is missing, is no graph, or is not the exercise handed out
#   127  the grader is not installed: no korvane-cli on the PATH
# Any other status is korvane-cli's own, passed on with what it wrote.
set -u

fail() {
  local status=$1
  shift
  printf '%s\n' "$@" >&2
  exit "$status"
}

task=${KORVANE_TASK:-}
pin=${KORVANE_EXERCISE_HASH:-}
case $task in
  1 | 2 | 3 | 4) ;;
  *) fail 2 "Not graded: the workflow names no task (KORVANE_TASK is '$task', not 1, 2, 3 or 4)." ;;
esac
[ -n "$pin" ] || fail 2 "Not graded: the workflow pins no exercise (KORVANE_EXERCISE_HASH is empty)."
command -v korvane-cli >/dev/null 2>&1 ||
  fail 127 "Not graded: the grader is not installed (korvane-cli is not on the PATH; the workflow's setup-command installs the Debian package)."
[ -f exercise.txt ] || fail 4 "Not graded: exercise.txt is missing; restore the exercise as it was handed out."

# The exercise's hash, from a check of an empty answer (which never fails for the answer's sake).
verdict=$(korvane-cli --task "$task" exercise.txt --no-run --check - --json </dev/null 2>&1)
status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 3 ]; then
  fail 4 "Not graded: exercise.txt is not the exercise's graph any more: $verdict"
fi
hash=$(printf '%s\n' "$verdict" | sed -n 's/.*"graph_hash":"\([0-9a-f]*\)".*/\1/p')
[ "$hash" = "$pin" ] ||
  fail 4 "Not graded: exercise.txt has been changed: its graph hash is ${hash:-unknown}, the exercise's is $pin; restore the exercise as it was handed out."

[ -f answer.txt ] || fail 1 "Not graded: there is no answer.txt; write the answer into it."
verdict=$(korvane-cli --task "$task" exercise.txt --no-run --check answer.txt 2>&1)
status=$?
case $status in
  0) printf '%s\n' "$verdict" ;;
  3) fail 3 "The answer is not correct:" "$verdict" ;;
  1) fail 1 "Not graded: answer.txt cannot be read: $verdict" ;;
  *) fail "$status" "Not graded: korvane-cli ended with status $status: $verdict" ;;
esac
