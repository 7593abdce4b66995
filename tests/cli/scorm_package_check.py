#!/usr/bin/env python3
"""Reads back the SCORM 1.2 packages korvane-cli --bank scorm12 writes, as a course system unpacks them.

The zip must be whole (every CRC right), its manifest well-formed XML with the SCORM 1.2 schema
names, one item and one SCO launched from index.html, and a <file> for every file of the zip and no
other; index.html is the page's own with one line added before its scripts, the page's other files
are unchanged, and unit.js names the exercises so that --generate, given back the fields it holds,
draws the same graphs the command's own options draw. The same command gives the same bytes.

usage: scorm_package_check.py KORVANE_CLI KORVANE_CLI_QT
"""

import json
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest
import urllib.parse
import xml.etree.ElementTree as ElementTree
import zipfile

CLI = None
CLI_QT = None

CP = "{http://www.imsproject.org/xsd/imscp_rootv1p1p2}"
ADLCP = "{http://www.adlnet.org/xsd/adlcp_rootv1p2}"

# A small page: its own scripts after a line of markup, a file in a subfolder, a name that needs
# escaping in an href, a hidden file the package leaves out, and files named as the package's own.
PAGE = {
    "index.html": "<!DOCTYPE html>\n<html>\n<head><title>t</title></head>\n<body>\n<p>page</p>\n"
                  "  <script src=\"core.js\"></script>\n  <script src=\"app.js\"></script>\n</body>\n</html>\n",
    "core.js": "var core = 1;\n" * 200,
    "app.js": "console.log(core);\n",
    "styles/main style.css": "body { margin: 0; }\n",
    ".hidden": "not for the package\n",
    "unit.js": "window.KORVANE_UNIT = null;\n",
    "imsmanifest.xml": "<manifest/>\n",
}
LAUNCH = "<!DOCTYPE html>\n<html>\n<head><title>t</title></head>\n<body>\n<p>page</p>\n" \
         "  <script src=\"unit.js\"></script>\n  <script src=\"core.js\"></script>\n" \
         "  <script src=\"app.js\"></script>\n</body>\n</html>\n"


def run(program, *args):
    return subprocess.run([program, *args], capture_output=True, check=False)


def make_page(folder):
    for name, text in PAGE.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)
    return folder


class ScormPackage(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.folder = self.temp.name
        self.page = make_page(os.path.join(self.folder, "page"))

    def tearDown(self):
        self.temp.cleanup()

    def package(self, *args, name="unit.zip", program=None):
        path = os.path.join(self.folder, name)
        result = run(program or CLI, *args, "--bank", "scorm12", "--output", path)
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        self.assertEqual(result.stderr, b"")
        with open(path, "rb") as file:
            return file.read()

    def read_back(self, data):
        """The zip's files by name, after checking it is whole and its manifest is the unit's."""
        path = os.path.join(self.folder, "read.zip")
        with open(path, "wb") as file:
            file.write(data)
        with zipfile.ZipFile(path) as archive:
            self.assertIsNone(archive.testzip())
            infos = archive.infolist()
            names = [info.filename for info in infos]
            self.assertEqual(len(names), len(set(names)), names)
            for info in infos:
                self.assertEqual(info.date_time, (1980, 1, 1, 0, 0, 0))
                self.assertEqual(stat.S_IMODE(info.external_attr >> 16), 0o644)
            files = {name: archive.read(name) for name in names}
        self.assertEqual(names[0], "imsmanifest.xml")

        root = ElementTree.fromstring(files["imsmanifest.xml"])
        self.assertEqual(root.tag, CP + "manifest")
        metadata = root.find(CP + "metadata")
        self.assertEqual(metadata.findtext(CP + "schema"), "ADL SCORM")
        self.assertEqual(metadata.findtext(CP + "schemaversion"), "1.2")
        organizations = root.find(CP + "organizations")
        organization = organizations.findall(CP + "organization")
        self.assertEqual(len(organization), 1)
        self.assertEqual(organizations.get("default"), organization[0].get("identifier"))
        items = organization[0].findall(CP + "item")
        self.assertEqual(len(items), 1)
        resources = root.find(CP + "resources").findall(CP + "resource")
        self.assertEqual(len(resources), 1)
        sco = resources[0]
        self.assertEqual(sco.get(ADLCP + "scormtype"), "sco")
        self.assertEqual(sco.get("type"), "webcontent")
        self.assertEqual(sco.get("href"), "index.html")
        self.assertEqual(items[0].get("identifierref"), sco.get("identifier"))
        listed = [urllib.parse.unquote(f.get("href")) for f in sco.findall(CP + "file")]
        self.assertEqual(sorted(listed), sorted(names))
        return files, items[0], organization[0].findtext(CP + "title")

    def unit(self, files):
        script = files["unit.js"].decode("utf-8")
        match = re.fullmatch(r"window\.KORVANE_UNIT = (.*);\n", script)
        self.assertIsNotNone(match, script)
        return json.loads(match.group(1))

    def test_the_page_and_its_exercises_read_back(self):
        cases = [
            # label, the exercise's options, seed, count, extra options, lang, mastery score
            ("task 1, defaults", ["--generate", "1"], 2024, 3, [], None, 80),
            ("task 3, two parts", ["--generate", "3", "--vertices", "3,5", "--density", "0.55", "--weights", "10..20"],
             7, 2, ["--mastery-score", "65", "--lang", "en"], "en", 65),
            ("task 2, a property asked for", ["--generate", "2", "--vertices", "6", "--exercising", "loop"],
             11, 2, ["--lang", "ru", "--mastery-score", "100"], "ru", 100),
        ]
        for label, options, seed, count, extra, lang, mastery in cases:
            with self.subTest(label):
                data = self.package(*options, "--seed", str(seed), "--count", str(count), *extra,
                                    "--web", self.page)
                files, item, title = self.read_back(data)
                self.assertEqual(item.findtext(ADLCP + "masteryscore"), str(mastery))
                self.assertIn(str(seed), title)
                self.assertEqual(item.findtext(CP + "title"), title)
                # The title speaks the unit's language.
                self.assertEqual(bool(re.search("[а-я]", title)), lang == "ru", title)

                # The page's own files, unchanged, but for index.html's one line and the two the
                # package writes itself; the hidden file stays out.
                self.assertEqual(sorted(files), ["app.js", "core.js", "imsmanifest.xml", "index.html",
                                                 "styles/main style.css", "unit.js"])
                self.assertEqual(files["index.html"].decode(), LAUNCH)
                for name in ("app.js", "core.js", "styles/main style.css"):
                    self.assertEqual(files[name].decode(), PAGE[name])

                unit = self.unit(files)
                self.assertEqual(unit["schema"], "korvane-unit-1")
                self.assertEqual(unit["title"], title)
                self.assertEqual(unit["mastery_score"], mastery)
                self.assertEqual(unit["lang"], lang)
                exercises = unit["exercises"]
                self.assertEqual([e["seed"] for e in exercises], list(range(seed, seed + count)))
                for exercise in exercises:
                    self.assertEqual(exercise["task"], int(options[1]))
                    # The fields alone make the graph the command's own options make.
                    vertices = (f"{exercise['first_part']},{exercise['second_part']}" if exercise["task"] == 3
                                else str(exercise["vertices"]))
                    back = ["--generate", str(exercise["task"]), "--vertices", vertices,
                            "--density", repr(exercise["density"]),
                            "--weights", "{}..{}".format(*exercise["weights"]), "--seed", str(exercise["seed"])]
                    if exercise["properties"]:
                        back += ["--exercising", ",".join(exercise["properties"])]
                    drawn = run(CLI, *back)
                    expected = run(CLI, *options, "--seed", str(exercise["seed"]))
                    self.assertEqual(drawn.returncode, 0, drawn.stderr.decode())
                    self.assertEqual(drawn.stdout, expected.stdout)

    def test_the_same_command_gives_the_same_bytes(self):
        args = ["--generate", "4", "--seed", "5", "--count", "4", "--web", self.page]
        first = self.package(*args, name="a.zip")
        self.assertEqual(self.package(*args, name="b.zip"), first)
        # A zip on standard output is the same zip.
        printed = run(CLI, *args, "--bank", "scorm12", "--output", "-")
        self.assertEqual(printed.returncode, 0, printed.stderr.decode())
        self.assertEqual(printed.stdout, first)
        # A fresh seed is named, and makes the same package given back.
        fresh = run(CLI, "--generate", "4", "--bank", "scorm12", "--web", self.page)
        self.assertEqual(fresh.returncode, 0, fresh.stderr.decode())
        seed = re.fullmatch(rb"Seed: (\d+)\n", fresh.stderr).group(1).decode()
        self.assertEqual(self.package("--generate", "4", "--seed", seed, "--web", self.page, name="c.zip"),
                         fresh.stdout)

    def test_the_installed_page_is_found_beside_the_programs(self):
        # The installed layout: libexec/korvane/korvane-cli and share/korvane/web/.
        prefix = os.path.join(self.folder, "prefix")
        os.makedirs(os.path.join(prefix, "libexec", "korvane"))
        program = os.path.join(prefix, "libexec", "korvane", "korvane-cli")
        shutil.copy2(CLI_QT, program)
        args = ["--generate", "2", "--seed", "3", "--count", "2"]

        missing = run(program, *args, "--bank", "scorm12", "--output", os.path.join(self.folder, "none.zip"))
        self.assertEqual(missing.returncode, 1)
        self.assertEqual(missing.stderr.decode(), "the page's files are not installed; give --web DIR.\n")
        self.assertFalse(os.path.exists(os.path.join(self.folder, "none.zip")))

        shutil.copytree(self.page, os.path.join(prefix, "share", "korvane", "web"))
        self.assertEqual(self.package(*args, program=program, name="installed.zip"),
                         self.package(*args, "--web", self.page, name="given.zip"))

    def test_a_folder_without_a_page_is_refused(self):
        empty = os.path.join(self.folder, "empty")
        os.mkdir(empty)
        output = os.path.join(self.folder, "unit.zip")
        for web in (empty, os.path.join(self.folder, "nowhere")):
            with self.subTest(web):
                result = run(CLI, "--generate", "1", "--bank", "scorm12", "--seed", "1", "--web", web,
                             "--output", output)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr.decode(), f"'{web}' holds no page: it has no index.html.\n")
                self.assertFalse(os.path.exists(output))


if __name__ == "__main__":
    CLI, CLI_QT = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
