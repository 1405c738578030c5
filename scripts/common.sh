# What ./run and ./test share. They source it from the top of the tree.
# shellcheck shell=bash

say() {
    printf '==> %s\n' "$*"
}

# configure PRESET: quietly, unless it fails.
configure() {
    local output
    output=$(cmake --preset "$1" 2>&1) || { echo "$output" >&2; return 1; }
}

# build PRESET [OPTION...]: the options are those of `cmake --build`.
build() {
    [[ -f build/$1/build.ninja ]] || configure "$1"
    cmake --build --preset "$@"
}
