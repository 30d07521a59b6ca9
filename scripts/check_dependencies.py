"""Checks that includes run one way between the layers. Reads the paths of the source files from standard input."""
import re
import sys

# A folder may include its own layer and the ones after it.
LAYERS = [
    ["app"],
    ["game"],
    ["platform/screens", "platform/engagement/analytics"],
    ["platform/ui"],
    ["platform/client"],
    ["platform/device", "platform/engagement/client"],
    ["common"],
    ["engine"],
]
UNRESTRICTED = ("tests/", "bench/")
LIBRARY = re.compile(r"Q[A-Za-z]|bt[A-Z]|Bullet|LinearMath/|AL/|curl/|openssl/|zlib|enet/|nlohmann/|pugixml|sqlite3|httplib")
INCLUDE = re.compile(r'\s*#include ([<"])(.+)[>"]')


def layer(path):
    return next((i for i, folders in enumerate(LAYERS) if any(path.startswith(f + "/") for f in folders)), None)


def is_engine_internal(path):
    return path.startswith("engine/") and "/detail/" in path


def objection(path, included, is_system):
    if path.startswith(UNRESTRICTED):
        return None
    if is_system:
        if not LIBRARY.match(included) or path.startswith("sandbox/"):
            return None
        if not path.startswith("engine/"):
            return "only the engine and the sandbox use this library"
        if included.startswith("QtQuick3D") and not path.startswith("engine/render/"):
            return "Qt Quick 3D stays inside engine/render"
        if path.endswith(".h") and not is_engine_internal(path):
            return "engine headers outside detail/ hide their libraries"
        return None
    if is_engine_internal(included) and not (
        path.startswith("engine/") and (path.endswith(".cpp") or is_engine_internal(path))
    ):
        return "detail/ headers are private to the engine"
    if included.startswith(UNRESTRICTED):
        return "product code does not include tests or benchmarks"
    if path.startswith("sandbox/"):
        return None if included.startswith(("sandbox/", "engine/")) else "the sandbox uses only the engine"
    if included.startswith("sandbox/"):
        return None if path.startswith("app/") else "only the app links the sandbox"
    own, other = layer(path), layer(included)
    if own is not None and other is not None and other < own:
        return "it belongs to a layer above"
    return None


def main():
    failures = 0
    for path in sys.stdin.read().split():
        with open(path, encoding="utf-8") as source:
            for number, line in enumerate(source, 1):
                if (match := INCLUDE.match(line)) and (why := objection(path, match[2], match[1] == "<")):
                    print(f"{path}:{number}: {match[2]}: {why}", file=sys.stderr)
                    failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
