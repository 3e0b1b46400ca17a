#!/usr/bin/python3
"""The page's modules made one file: it runs as the modules would, names
alike in two modules included, and the build stops at any import or export
the one file could not keep.

    page_bundle_test.py TOP
"""
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUNDLER = Path(sys.argv.pop(1)) / "web" / "page_bundle.py"


def bundled(modules):
    with tempfile.TemporaryDirectory() as folder:
        for name, text in modules.items():
            (Path(folder) / f"{name}.js").write_text(text, encoding="utf-8")
        return subprocess.run(["/usr/bin/python3", BUNDLER, folder], capture_output=True, text=True)


class PageBundle(unittest.TestCase):
    def test_runs_as_the_modules_would(self):
        made = bundled({
            "main": 'import { greet } from "./words.js";\nimport { $, count } from "./counter.js";\n'
                    'console.log(greet(), $(), $(), count);\n',
            "words": 'import { $ } from "./counter.js";\nconst $$ = 1;\n'
                     'export function greet() {\n  return `hello ${$() + $$}`;\n}\n',
            # A name the importer also has, as several of the page's modules do.
            "counter": "let seen = 0;\nexport const $ = () => ++seen;\nexport const count = 7;\n",
        })
        self.assertEqual(made.returncode, 0, made.stderr)
        self.assertEqual(re.findall(r"^const (\w+)_js =", made.stdout, re.M), ["counter", "words", "main"])
        run = subprocess.run(["/usr/bin/node", "--input-type=module"], input=made.stdout, capture_output=True,
                             text=True, check=True)
        self.assertEqual(run.stdout, "hello 2 2 3 7\n")

    def test_refuses_what_it_cannot_keep(self):
        for other, why in [
            ("export let value = 1;\n", "'export'"),
            ("export default 1;\n", "'export'"),
            ("const value = 1;\nexport { value };\n", "'export'"),
            ('import value from "./main.js";\n', "'import'"),
            ('const later = import("./later.js");\n', "'import('"),
            ('import { run } from "./main.js";\nexport const value = run;\n', "main -> other -> main"),
        ]:
            with self.subTest(other=other):
                made = bundled({"main": 'import { value } from "./other.js";\nexport function run() {}\nrun(value);\n',
                                "other": other})
                self.assertNotEqual(made.returncode, 0)
                self.assertEqual(made.stdout, "")
                self.assertIn(why, made.stderr)


if __name__ == "__main__":
    unittest.main()
