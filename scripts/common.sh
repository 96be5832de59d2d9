# Shared by ./run, ./test and .ci/run. Sourced with the project's root as the working folder.

# install_packages [LIST...]: the packages of the lists, packages.txt by default.
install_packages() {
    local lists=("${@:-packages.txt}")
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: make sure that the equivalents of ${lists[*]} are installed." >&2
        return
    fi
    local missing=() package
    for package in $(cat "${lists[@]}" | grep -v '^#'); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# The browser build, into build-web/page, with its page that plays scripts, which the tests use. It packs the content
# that the release build bakes, and builds its third-party libraries once, into a cache outside the clone.
build_web() {
    # The desktop's playtest tells which content the first scenes need.
    build release content playtest
    scripts/web_libraries >/dev/null
    build web all playtest_page
}
