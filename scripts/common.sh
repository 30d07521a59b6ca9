# Shared by the scripts in this folder: package set-up and building.
#   PRESET  release (default), debug, sanitizers or tsan
#   JOBS    parallel jobs (default: every core)

set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PRESET=${PRESET:-release}
JOBS=${JOBS:-$(nproc)}
BUILD=$ROOT/build/$PRESET

fail() {
    echo "$*" >&2
    exit 1
}

# install_packages SECTION...: installs what is missing of those sections of packages.txt.
install_packages() {
    local wanted missing
    wanted=$(awk -v sections=" $* " '
        /^\[/ { on = index(sections, " " substr($0, 2, length($0) - 2) " "); next }
        on && NF && !/^#/' "$ROOT/scripts/packages.txt")
    if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        [ -f "$BUILD/build.ninja" ] ||
            echo "This is not Debian 12. Install your distribution's equivalents of:" $wanted >&2
        return
    fi
    missing=$(comm -23 <(sort <<<"$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u))
    [ -n "$missing" ] || return 0
    echo "Installing:" $missing
    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# configure [OPTION...]: makes the build folder, with those CMake options switched on.
configure() {
    local option switches=()
    for option in "$@"; do
        grep -qsx "$option:BOOL=ON" "$BUILD/CMakeCache.txt" || switches+=("-D$option=ON")
    done
    if [ ! -f "$BUILD/build.ninja" ] || [ ${#switches[@]} -gt 0 ]; then
        (cd "$ROOT" && cmake --preset "$PRESET" --log-level=WARNING "${switches[@]}")
    fi
}

build() {
    cmake --build "$BUILD" --parallel "$JOBS" --target "$@"
}

# folders_calling FUNCTION ROOT: the folders below ROOT whose CMakeLists.txt calls that function.
folders_calling() {
    (cd "$ROOT/$2" && grep -rl --include=CMakeLists.txt "^$1(" . | xargs -r -n1 dirname | sed 's|^\./||' | sort)
}
