#!/usr/bin/python3
"""The page's modules made one file: it runs as the modules would, names
alike in two modules included, and the build stops at any import or export
the one file could not keep.

    page_bundle_test.py TOP
"""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(sys.argv.pop(1)) / "web"))
from page_bundle import bundle  # noqa: E402


def bundled(modules):
    with tempfile.TemporaryDirectory() as folder:
        for name, text in modules.items():
            (Path(folder) / f"{name}.js").write_text(text, encoding="utf-8")
        return bundle(folder)


class PageBundle(unittest.TestCase):
    def test_runs_as_the_modules_would(self):
        text, order = bundled({
            "main": 'import { greet } from "./words.js";\nimport { $, count } from "./counter.js";\n'
                    'console.log(greet(), $(), $(), count);\n',
            "words": 'import { $ } from "./counter.js";\nconst $$ = 1;\n'
                     'export function greet() {\n  return `hello ${$() + $$}`;\n}\n',
            # A name the importer also has, as several of the page's modules do.
            "counter": "let seen = 0;\nexport const $ = () => ++seen;\nexport const count = 7;\n",
        })
        self.assertEqual(order, ["counter.js", "words.js", "main.js"])
        run = subprocess.run(["/usr/bin/node", "--input-type=module"], input=text, capture_output=True, text=True,
                             check=True)
        self.assertEqual(run.stdout, "hello 2 2 3 7\n")

    def test_refuses_what_it_cannot_keep(self):
        for other, why in [
            ("export let value = 1;\n", "export"),
            ("export default 1;\n", "export"),
            ("const value = 1;\nexport { value };\n", "export"),
            ('import value from "./main.js";\n', "import"),
            ('const later = import("./later.js");\n', "import("),
            ('import { run } from "./main.js";\nexport const value = run;\n', "circle"),
        ]:
            with self.subTest(other=other), self.assertRaises(SystemExit) as refused:
                bundled({"main": 'import { value } from "./other.js";\nexport function run() {}\nrun(value);\n',
                         "other": other})
            self.assertIn(why, str(refused.exception))


if __name__ == "__main__":
    unittest.main()
