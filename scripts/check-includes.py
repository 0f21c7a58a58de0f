#!/usr/bin/env python3
"""Checks the #include lines of the source tree against the layer rules.

    scripts/check-includes.py [ROOT]

ROOT defaults to the repository. Prints one line per broken rule and exits 1
when there is any; the rules are written down in docs/engine.md.
"""
import pathlib
import re
import sys

GAME = {"foundation", "bus_journey", "park", "hud", "ads", "content"}
SUBSYSTEMS = {"bus_journey", "park", "hud", "ads"}
PROJECT = GAME | {"platform", "app"}
SCANNED = PROJECT | {"tests", "bench"}
VOCABULARY = ("glm/", "nlohmann/")  # the only third-party headers game code sees
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}

# Headers of the C++ standard library, with the C headers it carries.
STD = set("""
algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono cinttypes
climits clocale cmath codecvt compare complex concepts condition_variable coroutine csetjmp csignal cstdarg
cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque exception execution expected
filesystem format forward_list fstream functional future initializer_list iomanip ios iosfwd iostream
istream iterator latch limits list locale map memory memory_resource mutex new numbers numeric optional
ostream queue random ranges ratio regex scoped_allocator semaphore set shared_mutex source_location span
sstream stack stdexcept stop_token streambuf string string_view syncstream system_error thread tuple
type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector version
assert.h ctype.h errno.h float.h inttypes.h limits.h locale.h math.h setjmp.h signal.h stdarg.h stddef.h
stdint.h stdio.h stdlib.h string.h time.h uchar.h wchar.h wctype.h
""".split())

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(header):
    """The project folder a quoted include names, or None for anything else."""
    first = header.split("/", 1)[0]
    return first if "/" in header and first in PROJECT else None


def detail_owner(header):
    """For ".../detail/x.h" the folder whose detail it is ("platform/physics/")."""
    parts = header.split("/")
    if "detail" not in parts[:-1]:
        return None
    return "/".join(parts[: parts.index("detail")]) + "/"


def broken_rules(path, kind, header):
    """Every rule the include of header in the file at path (relative) breaks."""
    where = path.split("/", 1)[0]
    target = folder_of(header) if kind == '"' else None
    problems = []
    owner = detail_owner(header)
    if owner is not None and not path.startswith(owner):
        problems.append(f"includes {owner}detail/, which only {owner} may use")
    if target == "app" and where not in ("app", "tests"):
        problems.append("includes app/, which only app/ and its tests may use")
    if where == "platform" and target in GAME:
        problems.append(f"platform/ includes the game folder {target}/")
    if where in GAME and target is None and header not in STD and not header.startswith(VOCABULARY):
        problems.append(f"game code includes the third-party header {header}; reach it through platform/")
    if where == "foundation" and target in SUBSYSTEMS | {"content"}:
        problems.append(f"foundation/ includes {target}/, which stands above it")
    if where in SUBSYSTEMS and target == "content":
        problems.append("a subsystem includes content/, which stands above it")
    if where == "ads" and target in SUBSYSTEMS - {"ads"}:
        problems.append(f"ads/ includes {target}/; the others call ads, not the other way")
    return problems


def check(root):
    failures = []
    for file in sorted(root.rglob("*")):
        rel = file.relative_to(root).as_posix()
        if file.suffix not in SOURCE_SUFFIXES or rel.split("/", 1)[0] not in SCANNED or not file.is_file():
            continue
        for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            for problem in broken_rules(rel, match.group(1), match.group(2)):
                failures.append(f"{rel}:{number}: {problem}")
    return failures


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    if not root.is_dir():
        print(f"no such folder: {root}", file=sys.stderr)
        return 2
    failures = check(root)
    for failure in failures:
        print(failure)
    if failures:
        print(f"include rules broken in {len(failures)} place(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
