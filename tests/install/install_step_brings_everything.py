#!/usr/bin/python3
"""Fails when a build or a test uses a file that no package of the install step
brings: a newcomer's machine has only those packages and Debian's required ones.

Usage: install_step_brings_everything.py TOP BUILD...

What is used: every header the compilers read (ninja's dependency log), every
file a build command names (compilers, tools, libraries), what CMake found,
the programs each test runs, the commands of the test scripts and the modules
the Python ones import.
"""
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

SYSTEM_ROOTS = ("/usr/", "/bin/", "/sbin/", "/lib", "/etc/", "/opt/")
SHELL_WORDS = {"if", "then", "else", "elif", "fi", "do", "done", "while", "until", "for", "case",
               "esac", "in", "function", "select", "!", "{", "}", "exec", "command", "time",
               "nohup", "env", "timeout", "xargs", "sudo", "local", "export", "declare",
               "readonly", "return", "exit", "set", "shift", "trap", "wait", "kill", "eval",
               "source", ".", "cd", "echo", "printf", "read", "test", "[", "[[", "true", "false",
               "unset", "mapfile", "type", "builtin", "ulimit", "umask", "pwd", "let", "break",
               "continue", "shopt", "getopts", "jobs", "disown", "hash"}


def run(*argv, check=True):
    return subprocess.run(argv, check=check, capture_output=True, text=True).stdout


def outside(path, own):
    return path.startswith(SYSTEM_ROOTS) and not any(path.startswith(o) for o in own)


def built_with(build, own):
    """Files the build in BUILD used."""
    used = set()
    log = run("ninja", "-C", build, "-t", "deps", check=False)
    used.update(line.strip() for line in log.splitlines() if line.startswith("    /"))
    with open(os.path.join(build, "build.ninja"), encoding="utf-8", errors="replace") as ninja:
        used.update(re.findall(r"(?<![\w.-])/(?:usr|bin|sbin|lib|etc|opt)/[^\s'\";:,)]+", ninja.read()))
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8", errors="replace") as cache:
        for line in cache:
            # What the project and CMake looked for; what Qt's packages merely found
            # shows in the build's commands when it is used.
            match = re.match(r"(?:HATCHLEX|CMAKE)_\w+:(?:FILEPATH|PATH|STRING)=(/.*)", line.strip())
            if match:
                used.add(match.group(1))
    return {p for p in used if outside(p, own) and os.path.isfile(p)}


def tests_of(build):
    """The command lines of BUILD's tests."""
    listing = json.loads(run("ctest", "--test-dir", build, "--show-only=json-v1"))
    return [test.get("command", []) for test in listing.get("tests", [])]


def commands_in_shell(text, defined):
    """The words a shell script runs as commands (a fair reading, not a parser)."""
    found = set()
    for line in text.splitlines():
        line = re.sub(r"(^|\s)#.*", "", line)
        # An array written on one line holds words, not commands.
        line = re.sub(r"\b\w+=\([^)]*\)", "", line)
        for segment in re.split(r"\|\||&&|[|;&`()]|\$\(|\bthen\b|\bdo\b|\belse\b", line):
            try:
                words = shlex.split(segment, posix=True)
            except ValueError:
                words = segment.split()
            while words and (re.match(r"^\w+=", words[0]) or words[0] in SHELL_WORDS
                             or words[0].startswith("-") or words[0].isdigit()):
                words.pop(0)
            if words and re.fullmatch(r"[A-Za-z][\w.+-]*", words[0]) and words[0] not in defined:
                found.add(words[0])
    return found


def commands_in_python(text):
    found = set(re.findall(r"(?:run|Popen|check_output|check_call|call)\(\s*\[\s*[\"']([\w.+-]+)[\"']", text))
    modules = set(re.findall(r"^\s*(?:import|from)\s+(\w+)", text, re.M))
    return found, modules


def module_files(modules, here):
    files = set()
    for module in modules:
        if os.path.exists(os.path.join(here, module + ".py")):
            continue
        origin = run("/usr/bin/python3", "-c",
                     "import importlib.util,sys; s=importlib.util.find_spec(sys.argv[1]);"
                     "print('' if not s else s.origin if s.origin not in (None,'built-in','frozen') else '-')",
                     module, check=False).strip()
        if origin != "-":
            files.add(origin or "python module " + module)
    return files


def programs_of(builds):
    """The names of the programs BUILDS make: a script that runs one runs the
    project's own, never a file of the machine's of that name (an installed
    Hatchlex among them)."""
    names = set()
    for build in builds:
        for line in run("ninja", "-C", build, "-t", "targets", "all", check=False).splitlines():
            output, _, rule = line.partition(": ")
            if "EXECUTABLE_LINKER" in rule:
                name = os.path.basename(output)
                names |= {name, name.removesuffix(".exe")}
    return names


def used_by_scripts(scripts, own_programs):
    used = set()
    for script in scripts:
        with open(script, encoding="utf-8", errors="replace") as f:
            text = f.read()
        if script.endswith(".py"):
            commands, modules = commands_in_python(text)
            used |= module_files(modules, os.path.dirname(script))
        else:
            defined = set(re.findall(r"^\s*(?:function\s+)?([\w-]+)\s*\(\)", text, re.M))
            commands = commands_in_shell(text, defined)
        interpreter = text.split("\n", 1)[0]
        if interpreter.startswith("#!"):
            words = interpreter[2:].split()
            used.add(words[0])
            if words[0].endswith("/env"):
                commands.add(words[1])
        for command in commands - own_programs:
            path = shutil.which(command)
            if path:
                used.add(path)
    return used


def packages(*names):
    """NAMES with everything they depend on, as they are installed here."""
    listing = run("apt-cache", "depends", "--recurse", "--installed", "--no-recommends", "--no-suggests",
                  "--no-conflicts", "--no-breaks", "--no-replaces", "--no-enhances", *names)
    found = {re.sub(r":\w+$", "", line.strip("<>")) for line in listing.splitlines()
             if line and not line[0].isspace()}
    return found | set(names)


def canonical(path):
    folder, name = os.path.split(path)
    return os.path.join(os.path.realpath(folder), name)


def main():
    top, builds = os.path.realpath(sys.argv[1]), [os.path.realpath(b) for b in sys.argv[2:]]
    cache = os.path.join(os.environ.get("XDG_CACHE_HOME", os.path.expanduser("~/.cache")), "hatchlex")
    own = [top + "/", cache + "/"] + [b + "/" for b in builds]
    listed = run(os.path.join(top, "scripts/install-deps.sh"), "--list", "test").split()
    required = {line.split()[0] for line in run("dpkg-query", "-W", "-f=${Package} ${Priority}\\n").splitlines()
                if line.endswith(" required")}
    allowed = packages(*listed) | required
    owned = set()
    for line in run("dpkg-query", "-L", *sorted(allowed), check=False).splitlines():
        if line.startswith("/"):
            owned.add(canonical(line))

    used, scripts = set(), set()
    for build in builds:
        used |= built_with(build, own)
        for command in tests_of(build):
            for word in command:
                if word.startswith(top + "/") and word.endswith((".sh", ".py")):
                    scripts.add(word)
                elif outside(word, own) and os.path.isfile(word):
                    used.add(word)
    for folder in ("scripts", "tests", "fuzz"):
        for root, _, names in os.walk(os.path.join(top, folder)):
            scripts.update(os.path.join(root, n) for n in names if n.endswith((".sh", ".py")))
    used |= used_by_scripts(scripts, programs_of(builds))

    missing = {}
    for path in sorted(used):
        if path.startswith("python module "):
            missing[path] = "no module of that name is installed for /usr/bin/python3"
        elif canonical(path) not in owned and canonical(os.path.realpath(path)) not in owned:
            owner = run("dpkg", "-S", os.path.realpath(path), check=False).split(":")[0].strip()
            missing[path] = (f"comes from {owner}, which the install step does not install"
                             if owner else "belongs to no Debian package")
    for path, why in missing.items():
        print(f"{path} {why}")
    if missing:
        print(f"{len(missing)} of the {len(used)} files used are not brought by scripts/install-deps.sh")
        return 1
    print(f"All {len(used)} files the builds and tests use come from the install step's packages")
    return 0


if __name__ == "__main__":
    sys.exit(main())
