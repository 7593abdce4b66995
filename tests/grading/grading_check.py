#!/usr/bin/env python3
"""Runs the grader kit of share/grading on right, wrong and hostile answers, as the course systems would.

The CodeRunner template is run as a plain Python script once the one CodeRunner variable it reads,
STUDENT_ANSWER, is put in as its Twig filter url_encode would put it (PHP's rawurlencode); the
GitHub Classroom workflow's command grader is run as that grader runs it: the command split into
words at spaces (double quotes keep a word together) and started without a shell, in a folder laid
out as the assignment's repository, with the workflow's variables; it grants the points when the
command exits with 0 and writes nothing to standard error.

usage: grading_check.py KORVANE_CLI SHARE_GRADING
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import urllib.parse

CLI = None
KIT = None
FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures")

TRIANGLE = "3\n0 2 5\n2 0 1\n5 1 0\n"
PATH3 = "3\n0 1 0\n1 0 1\n0 1 0\n"


def fixture(name):
    with open(os.path.join(FIXTURES, name), encoding="utf-8") as file:
        return file.read()


def graph_hash(task, graph_text):
    """The graph hash korvane-cli gives the graph, as a teacher reads it off for the workflow."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "g.txt")
        with open(path, "w", encoding="utf-8") as file:
            file.write(graph_text)
        result = subprocess.run([CLI, "--task", str(task), path, "--no-run", "--check", "-", "--json"],
                                stdin=subprocess.DEVNULL, capture_output=True, check=False)
    return json.loads(result.stdout)["graph_hash"]


def coderunner(answer, task=None, graph=None, cli=None):
    """The template run as CodeRunner runs it: (exit status, the grade document or None, standard error)."""
    with open(os.path.join(KIT, "coderunner", "korvane_template.py"), encoding="utf-8") as file:
        template = file.read()
    placeholder = "{{ STUDENT_ANSWER | url_encode }}"
    assert template.count(placeholder) == 1
    raw = answer.encode("utf-8") if isinstance(answer, str) else answer
    script = template.replace(placeholder, urllib.parse.quote(raw, safe=""))
    # A teacher's own exercise replaces the example's task and graph.
    if task is not None:
        script = re.sub(r"^TASK = \d+$", f"TASK = {task}", script, count=1, flags=re.M)
        script = re.sub(r'^GRAPH = """.*?"""$', f'GRAPH = """{graph}"""', script, count=1, flags=re.M | re.S)
    environment = dict(os.environ, KORVANE_CLI=cli or CLI)
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "template.py")
        with open(path, "w", encoding="utf-8") as file:
            file.write(script)
        result = subprocess.run([sys.executable, path], capture_output=True, env=environment, check=False)
    stdout = result.stdout.decode()
    return result.returncode, json.loads(stdout) if result.returncode == 0 else stdout, result.stderr.decode()


class CodeRunnerTemplate(unittest.TestCase):
    def check_outcome(self, outcome, fraction, faults):
        self.assertEqual(set(outcome), {"fraction", "prologuehtml", "testresults", "epiloguehtml"})
        self.assertEqual(outcome["fraction"], fraction)
        rows = outcome["testresults"]
        self.assertEqual(rows[0], ["iscorrect", "Check", "Verdict"])
        self.assertEqual(len(rows), 2 + faults, rows)
        self.assertIs(rows[1][0], fraction == 1.0)
        for row in rows[2:]:
            self.assertIs(row[0], False)
            self.assertTrue(row[2])

    def test_right_and_wrong_answers(self):
        cases = [
            ("the example's tree", None, None, "1-2\n2-3\n", 1.0, 0),
            ("a heavier tree", None, None, "1-3 2-3\n", 0.0, 1),
            ("an answer that cannot be read", None, None, "1-x\n", 0.0, 1),
            ("task 4, the joint", 4, PATH3, "2\n", 1.0, 0),
            ("task 4, an end as well", 4, PATH3, "1 2\n", 0.0, 1),
            ("quotes and a backslash in a comment", None, None, "1-2 2-3 # \"\"\" it's \\ mine\n", 1.0, 0),
            ("CR LF and a lone CR", None, None, "1-2\r\n2-3\r", 1.0, 0),
        ]
        for label, task, graph, answer, fraction, faults in cases:
            with self.subTest(label):
                status, outcome, errors = coderunner(answer, task, graph)
                self.assertEqual(status, 0, errors)
                self.check_outcome(outcome, fraction, faults)
                self.assertIn("is correct" if fraction == 1.0 else "is not correct", outcome["prologuehtml"])

    def test_any_bytes_are_graded(self):
        # Each once broke the template itself: a NUL cannot stand in a Python source file, a triple
        # quote or a backslash at the end ended or escaped the literal, and bytes that are not UTF-8
        # cannot be encoded as text.
        for label, answer in (("a NUL byte", b"1-2\x002-3\n"), ("only NUL", b"\x00"),
                              ("a closing triple quote", b'1-2 """ + __import__("os").system("false") + """'),
                              ("a backslash at the end", b"1-2 2-3 \\"), ("not UTF-8", b"\xff\xfe1-2\xc3"),
                              ("a Twig-looking text", b"{{ STUDENT_ANSWER }} %00 %zz"),
                              ("every byte", bytes(range(256)) * 4)):
            with self.subTest(label):
                status, outcome, errors = coderunner(answer)
                self.assertEqual(status, 0, errors)
                self.assertIn(outcome["fraction"], (0.0, 1.0))
                self.assertEqual(outcome["testresults"][0], ["iscorrect", "Check", "Verdict"])

    def test_an_answer_that_cannot_be_checked_gets_no_grade(self):
        # CodeRunner shows a grader that fails as an error in the question, not as a mark of 0.
        with tempfile.TemporaryDirectory() as folder:
            not_a_program = os.path.join(folder, "korvane-cli")
            with open(not_a_program, "w", encoding="utf-8") as file:
                file.write("not a program\n")
            cases = [
                ("korvane-cli missing", "/nonexistent/korvane-cli", None, None, "the grader is not installed"),
                ("korvane-cli not runnable", not_a_program, None, None, "the grader is not installed"),
                ("an exercise that is no graph", None, 1, "3\n0 x\n", "korvane-cli ended with status 1"),
            ]
            for label, cli, task, graph, reason in cases:
                with self.subTest(label):
                    status, stdout, errors = coderunner("1-2 2-3", task, graph, cli)
                    self.assertEqual(status, 1)
                    self.assertEqual(stdout, "")
                    self.assertIn(reason, errors)
                    self.assertIn("was not graded", errors)


def command_words(command):
    """The words the command grader starts: split at spaces, double quotes keeping a word together,
    and a backslash inside them escaping a double quote or a backslash."""
    words, word, quoted, escaped, started = [], "", False, False, False
    for c in command:
        if escaped:
            word += c if c in '"\\' else "\\" + c
            escaped = False
        elif c == "\\" and quoted:
            escaped = True
        elif c == '"':
            quoted, started = not quoted, True
        elif c == " " and not quoted:
            if word or started:
                words.append(word)
            word, started = "", False
        else:
            word += c
    if word or started:
        words.append(word)
    return words


class GitHubClassroomWorkflow(unittest.TestCase):
    def setUp(self):
        with open(os.path.join(KIT, "github-classroom", "classroom.yml"), encoding="utf-8") as file:
            self.workflow = file.read()

    def field(self, name):
        match = re.search(rf"^\s+{name}: (.+)$", self.workflow, re.M)
        self.assertIsNotNone(match, name)
        return match.group(1).strip()

    def test_the_grader_and_its_reporter_name_the_same_step(self):
        self.assertIn("uses: classroom-resources/autograding-command-grader@v1", self.workflow)
        self.assertIn("uses: classroom-resources/autograding-grading-reporter@v1", self.workflow)
        step = self.field("id")
        self.assertEqual(self.field("runners"), step)
        self.assertIn(f'{step.upper()}_RESULTS: "${{{{steps.{step}.outputs.result}}}}"', self.workflow)
        self.assertGreater(int(self.field("max-score")), 0)

    def test_the_setup_installs_this_versions_package_through_a_shell(self):
        version = subprocess.run([CLI, "--version"], capture_output=True, text=True, check=True).stdout.split()[1]
        self.assertEqual(command_words(self.field("setup-command")),
                         ["bash", "-c", f"apt-get update -qq && apt-get install -y -qq ./korvane_{version}-1_amd64.deb"])

    def test_the_example_pins_the_example_exercise(self):
        self.assertEqual(self.field("KORVANE_TASK"), "1")
        self.assertEqual(self.field("KORVANE_EXERCISE_HASH"),
                         graph_hash(1, fixture("exercise_connected_8_seed_2024.txt")))

    def grade(self, exercise, answer, task=None, pin=None, with_cli=True):
        """(granted, exit status, standard output, standard error) of the command grader's run."""
        with tempfile.TemporaryDirectory() as repository:
            shutil.copy(os.path.join(KIT, "github-classroom", "grade.sh"), repository)
            tools = os.path.join(repository, ".tools")
            os.mkdir(tools)
            for tool in ("bash", "sed"):
                os.symlink(shutil.which(tool), os.path.join(tools, tool))
            if with_cli:
                os.symlink(CLI, os.path.join(tools, "korvane-cli"))
            if exercise is not None:
                with open(os.path.join(repository, "exercise.txt"), "wb") as file:
                    file.write(exercise.encode())
            if answer is not None:
                with open(os.path.join(repository, "answer.txt"), "wb") as file:
                    file.write(answer if isinstance(answer, bytes) else answer.encode())
            environment = {"PATH": tools, "LANGUAGE": "en",
                           "KORVANE_TASK": self.field("KORVANE_TASK") if task is None else task,
                           "KORVANE_EXERCISE_HASH": self.field("KORVANE_EXERCISE_HASH") if pin is None else pin}
            words = command_words(self.field("command"))
            words[0] = shutil.which(words[0], path=tools)
            result = subprocess.run(words, cwd=repository, env=environment, capture_output=True, text=True,
                                    check=False)
        return result.returncode == 0 and not result.stderr, result.returncode, result.stdout, result.stderr

    def test_each_answer_and_exercise_gets_its_status_and_reason(self):
        exercise = fixture("exercise_connected_8_seed_2024.txt")
        tree = "1-3 1-4 4-6 2-6 2-8 3-7 5-7\n"
        path3 = graph_hash(4, PATH3)
        cases = [
            # label, exercise.txt, answer.txt, task, pinned hash, korvane-cli installed, exit status, reason
            ("the right tree", exercise, tree, None, None, True, 0, "Correct."),
            ("the same graph in CR LF lines", exercise.replace("\n", "\r\n"), tree, None, None, True, 0, "Correct."),
            ("a tree short of vertices", exercise, "1-3 1-4\n", None, None, True, 3, "not-spanning"),
            ("an empty answer", exercise, "", None, None, True, 3, "not correct"),
            ("an unreadable answer", exercise, "1-\n", None, None, True, 3, "Cannot read the answer"),
            ("a NUL byte in the answer", exercise, b"1-3\x00 1-4\n", None, None, True, 3, "not correct"),
            ("no answer.txt", exercise, None, None, None, True, 1, "there is no answer.txt"),
            ("an exercise.txt changed to another graph", TRIANGLE, "1-2 2-3\n", None, None, True, 4,
             "exercise.txt has been changed"),
            ("an exercise.txt that is no graph", "3\n0 x\n", tree, None, None, True, 4,
             "not the exercise's graph any more"),
            ("no exercise.txt", None, tree, None, None, True, 4, "exercise.txt is missing"),
            ("task 4 set by the workflow", PATH3, "2\n", "4", path3, True, 0, "Correct."),
            ("task 4, an end as well", PATH3, "1 2\n", "4", path3, True, 3, "not correct"),
            ("a task that does not exist", exercise, tree, "7", None, True, 2, "names no task"),
            ("no hash pinned", exercise, tree, None, "", True, 2, "pins no exercise"),
            ("korvane-cli not installed", exercise, tree, None, None, False, 127, "the grader is not installed"),
        ]
        for label, exercise_text, answer, task, pin, with_cli, status, reason in cases:
            with self.subTest(label):
                granted, code, stdout, stderr = self.grade(exercise_text, answer, task, pin, with_cli)
                self.assertEqual(code, status, stdout + stderr)
                self.assertEqual(granted, status == 0, stdout + stderr)
                self.assertIn(reason, stdout if status == 0 else stderr)


if __name__ == "__main__":
    CLI, KIT = os.path.abspath(sys.argv.pop(1)), sys.argv.pop(1)
    unittest.main()
