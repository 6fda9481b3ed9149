# The shared first and last lines of the tests that run the program's window-less commands.
# Source it after setting `program`; then `run` starts the program with no display at all,
# `fail` counts a failure, `sixteen` writes a set file's lines, and `finish NAME` ends the test.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
T=$'\t'

# The program as over SSH or in CI: no X11, no Wayland, no platform chosen, no runtime folder.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR "$program" "$@"; }

# One failure, said with its control characters visible.
fail() { echo "$*" | cat -v >&2; failed=$((failed + 1)); }

# A set file's sixteen lines, CR LF each: the texts given, then empty lines.
sixteen() {
    printf '%s\r\n' "$@"
    for ((i = $#; i < 16; i++)); do printf '\r\n'; done
}

# Ends the test: its name and how it went, status 1 if anything failed.
finish() {
    if ((failed > 0)); then
        echo "$1: $failed failed" >&2
        exit 1
    fi
    echo "$1: passed"
}
