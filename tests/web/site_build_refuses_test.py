#!/usr/bin/python3
"""The site's build gives the same bytes for the same inputs, and stops,
saying why, where a file lost a marker it fills in or a module imports a
name that no module exports: a page with English only, a service worker
with no files or a name that is undefined at run time never ships.

    site_build_refuses_test.py TOP EGG_LOGIC_FOLDER
"""
import filecmp
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOP = Path(sys.argv[1])
LOGIC = Path(sys.argv[2])
del sys.argv[1:3]


class SiteBuild(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.scratch)
        # What the build reads, its page's sources a copy that a case may break.
        self.top = self.scratch / "top"
        (self.top / "web").mkdir(parents=True)
        shutil.copytree(TOP / "web" / "site", self.top / "web" / "site")
        for name in ["assemble_site.py", "page_texts.py"]:
            shutil.copyfile(TOP / "web" / name, self.top / "web" / name)
        for name in ["translations", "resources", "formats", "node_modules"]:
            (self.top / name).symlink_to(TOP / name)

    def build(self, name="site"):
        return subprocess.run(["/usr/bin/python3", self.top / "web" / "assemble_site.py", self.top, LOGIC,
                               self.scratch / name], capture_output=True, text=True)

    def edit(self, name, old, new):
        path = self.top / "web" / "site" / name
        text = path.read_text(encoding="utf-8")
        self.assertIn(old, text)
        path.write_text(text.replace(old, new), encoding="utf-8")

    def test_the_same_inputs_give_the_same_bytes(self):
        for name in ["first", "second"]:
            self.assertEqual(self.build(name).returncode, 0)
        compared = filecmp.dircmp(self.scratch / "first", self.scratch / "second")
        self.assertEqual(compared.diff_files + compared.left_only + compared.right_only, [])

    def test_stops_where_it_should(self):
        cases = [
            ("page/texts.js", "/* @LANGUAGES@ */", "/* languages */", "texts.js has no"),
            ("sw.js", "/* @FILES@ */", "/* files */", "sw.js has no"),
            ("sw.js", "@FINGERPRINT@", "fingerprint", "sw.js has no @FINGERPRINT@"),
            ("index.html", '"style.css"', '"./style.css"', 'index.html has no ="style.css"'),
            ("index.html", "<!-- @NOT_ARRIVED@ -->", "", "index.html has no <!-- @NOT_ARRIVED@ -->"),
            ("index.html", "<!-- @ARRIVAL@ -->", "", "index.html has no <!-- @ARRIVAL@ -->"),
            ("index.html", "'@ARRIVAL@' ", "", "index.html has no '@ARRIVAL@'"),
            ("index.html", '"icons/hatchlex-64.png"', '"icons/hatchlex.png"', 'index.html has no "icons/hatchlex-64.png"'),
            ("manifest.webmanifest", '"@FILE_TYPES@"', "{}", 'manifest.webmanifest has no "@FILE_TYPES@"'),
            ("page/main.js", "import { learnFacts }", "import { learnEverything as learnFacts }", "No matching export"),
        ]
        for name, old, new, said in cases:
            with self.subTest(name=name, old=old):
                self.setUp()
                self.edit(name, old, new)
                made = self.build()
                self.assertNotEqual(made.returncode, 0)
                self.assertIn(said, made.stderr)


if __name__ == "__main__":
    unittest.main()
