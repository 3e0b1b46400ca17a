#!/usr/bin/python3
"""The texts the web page shows: every qsTranslate("Context", "Source") call
in its modules, a call written over several lines included (a text of the
page's own is only ever written as such a call, never passed through a
helper); the egg pictures' names, which the file layer keeps and everything
translates in the context EggPictures; and the words of the file layer's
kinds and sizes (HATCHLEX_WORDS in the headers of FILE_LAYER_WORDS), which
the egg logic hands the page. The one place that finds them:
translations/update.sh hands them to lupdate, and the site's build keeps
only their translations, failing where one is not finished.

    page_texts.py TOP   prints them as C++ that lupdate reads
"""
import json
import re
import sys
from pathlib import Path

CALL = re.compile(r'qsTranslate\(\s*"([^"]*)",\s*("(?:[^"\\]|\\.)*")(?:,\s*("(?:[^"\\]|\\.)*"))?\s*\)')


# The name each language gives itself, for the page's language menu.
OWN_NAME = ("WebPage", "English", "this language's own name")
# Said by the page itself, in every language, where its script or style did not arrive.
NOT_ARRIVED = ("WebPage", "The page's files did not all arrive: reload the page.", "")
PICTURE_NAME = re.compile(r'^    ("[^"]*"),$', re.MULTILINE)


def picture_names(top):
    names = PICTURE_NAME.findall((Path(top) / "formats" / "egg_picture_names.h").read_text(encoding="utf-8"))
    if not names:
        sys.exit("page_texts.py: no picture names found in formats/egg_picture_names.h")
    return [("EggPictures", json.loads(name), "") for name in names]


# The file layer's headers whose words the page shows: an egg's findings and damage, sizes.
FILE_LAYER_WORDS = ["egg_parser.h", "readable_size.h"]
WORDS = re.compile(r'HATCHLEX_WORDS3?\(\s*("[^"]*"),\s*((?:"(?:[^"\\]|\\.)*"\s*)+)(?:,\s*("[^"]*"))?\s*\)')


def file_layer_words(top):
    """The words of the file layer's tables the page shows; a literal split
    over lines is joined, as C++ joins it."""
    found = []
    for header in FILE_LAYER_WORDS:
        text = (Path(top) / "formats" / header).read_text(encoding="utf-8").replace("\\\n", "")
        for context, source, disambiguation in WORDS.findall(text):
            joined = "".join(json.loads(part) for part in re.findall(r'"(?:[^"\\]|\\.)*"', source))
            found.append((json.loads(context), joined, json.loads(disambiguation) if disambiguation else ""))
    return found


def page_texts(top):
    """[(context, source, disambiguation)], in the order written, once each."""
    found = picture_names(top) + file_layer_words(top) + [OWN_NAME, NOT_ARRIVED]
    for module in sorted((Path(top) / "web" / "site" / "page").glob("*.js")):
        for context, source, disambiguation in CALL.findall(module.read_text(encoding="utf-8")):
            text = (context, json.loads(source), json.loads(disambiguation) if disambiguation else "")
            if text not in found:
                found.append(text)
    return found


def as_cpp(texts):
    quoted = lambda text: json.dumps(text, ensure_ascii=False)
    return "".join(f"QT_TRANSLATE_NOOP3({quoted(c)}, {quoted(s)}, {quoted(d)})\n" if d
                   else f"QT_TRANSLATE_NOOP({quoted(c)}, {quoted(s)})\n" for c, s, d in texts)


if __name__ == "__main__":
    sys.stdout.write(as_cpp(page_texts(sys.argv[1])))
