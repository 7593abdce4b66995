# A CodeRunner combinator template grader that marks a student's answer to a Korvane exercise.
#
# Make a question of type python3 with "Is combinator" and "Template grader" set, paste this file
# as its template, put the exercise below (TASK and GRAPH, the text of the input graph file that
# korvane-cli --generate wrote), and give the question one test case with no code. CodeRunner puts
# the student's answer where STUDENT_ANSWER stands; the answer names vertices as the report does
# (Task 1 the tree's edges "1-2 2-3", Task 2 one support per line, Task 3 the pairs, Task 4 the
# joints). korvane-cli must be installed on the Jobe server (KORVANE_CLI names another path).
#
# The grade is the "fraction" of korvane-cli --check --json: 1 for a correct answer, 0 otherwise;
# each fault the checker finds is one row of the result table. When the answer cannot be checked
# at all (korvane-cli is not installed, the exercise above is not a graph, the check fails), the
# grader writes the reason to standard error and ends with status 1: CodeRunner then shows an
# error in the question, not a grade, and the student is not marked down for it.

import html
import json
import os
import subprocess
import sys
import tempfile
import urllib.parse

TASK = 1
GRAPH = """3
0 2 5
2 0 1
5 1 0
"""
KORVANE_CLI = os.environ.get("KORVANE_CLI", "korvane-cli")

# The answer arrives percent-encoded (Twig's url_encode, every byte but letters, digits and -_.~),
# so no byte of it can end the literal or be a character Python refuses in a source file, such
# as NUL; decoded, it is the student's bytes exactly as typed.
student_answer = urllib.parse.unquote_to_bytes("{{ STUDENT_ANSWER | url_encode }}")


class NotChecked(Exception):
    """The answer could not be checked: a fault of the question or of the server, not of the answer."""


def check(answer):
    """The verdict document of korvane-cli --check - --json on the answer's bytes."""
    with tempfile.TemporaryDirectory() as folder:
        graph = os.path.join(folder, "exercise.txt")
        with open(graph, "w", encoding="utf-8") as file:
            file.write(GRAPH)
        try:
            result = subprocess.run([KORVANE_CLI, "--task", str(TASK), graph, "--no-run", "--check", "-", "--json"],
                                    input=answer, capture_output=True, timeout=20, check=False)
        except FileNotFoundError as error:
            raise NotChecked(f"the grader is not installed: {KORVANE_CLI} was not found on this server") from error
        except PermissionError as error:
            raise NotChecked(f"the grader is not installed: {KORVANE_CLI} cannot be run ({error.strerror})") from error
        except subprocess.TimeoutExpired as error:
            raise NotChecked("the grader took longer than 20 seconds") from error
        except OSError as error:
            raise NotChecked(f"the grader could not be started: {error}") from error
    # 0 a correct answer, 3 a wrong or unreadable one; 1 and 2 say the exercise or the call is at fault.
    if result.returncode not in (0, 3):
        message = result.stderr.decode("utf-8", "replace").strip()
        raise NotChecked(f"korvane-cli ended with status {result.returncode}" + (f": {message}" if message else ""))
    try:
        return json.loads(result.stdout.decode("utf-8", "replace"))
    except ValueError as error:
        raise NotChecked(f"korvane-cli wrote no verdict document: {error}") from error


def grade(answer):
    verdict = check(answer)
    correct = bool(verdict["correct"])
    rows = [["iscorrect", "Check", "Verdict"],
            [correct, "Your answer", "Correct." if correct else "Wrong."]]
    for fault in verdict["faults"]:
        rows.append([False, fault["kind"], fault["text"]])
    notes = "".join("<p>" + html.escape(note) + "</p>" for note in verdict["notes"])
    return {
        "fraction": float(verdict["fraction"]),
        "prologuehtml": "<p>Task " + str(verdict["task"]) + ": your answer is "
                        + ("correct" if correct else "not correct") + ".</p>",
        "testresults": rows,
        "epiloguehtml": notes,
    }


try:
    outcome = grade(student_answer)
except NotChecked as problem:
    print(f"The answer was not graded: {problem}.", file=sys.stderr)
    sys.exit(1)
print(json.dumps(outcome))
