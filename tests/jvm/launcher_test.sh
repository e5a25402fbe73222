#!/usr/bin/env bash
# launcher_test.sh BUILD_FOLDER: starts the built game as ./play does.
set -uo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
game=("$(dirname "$0")/../../scripts/launch" "$1" --data "$scratch/存档")
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER JAVA_TOOL_OPTIONS JDK_JAVA_OPTIONS _JAVA_OPTIONS "${!BXXL_@}"
failed=0

fail() {
    echo "FAILED: $*"
    cat "$scratch/out" "$scratch/err"
    failed=1
}

run() {
    timeout 60 "${game[@]}" "$@" >"$scratch/out" 2>"$scratch/err"
}

# refused TEXT OPTION...: the start ends with status 2 and one line, which holds the text.
refused() {
    local text=$1
    shift
    run "$@"
    [[ $? == 2 && ! -s $scratch/out && $(wc -l <"$scratch/err") == 1 && $(<"$scratch/err") == *"$text"* ]] ||
        fail "one line about '$text'"
}

refused "unknown option --fast" --fast
refused "--script needs a value" --script
refused "--step needs --script" --headless --step
refused "--size" --size 960
refused "--gateway" --headless --gateway host:0
refused "display"
refused "data folder" --headless --data /dev/null/data
refused "assets folder" --headless --assets "$scratch/none"
BXXL_FRAME_KEY=0x10000 refused BXXL_FRAME_KEY --headless
BXXL_CHANNEL_ID=many refused BXXL_CHANNEL_ID --headless --gateway 127.0.0.1

JDK_JAVA_OPTIONS=-Xcheck:jni run --headless --script - <<<$'run 1\nlook' &&
    [[ $(grep -c '^{.*"ok":true.*}$' "$scratch/out") == 2 && $(wc -l <"$scratch/out") == 2 && -d $scratch/存档 ]] &&
    ! grep -q WARNING "$scratch/err" || fail "a script is answered with JSON alone"

JDK_JAVA_OPTIONS=-Xcheck:jni run --headless --script "$(dirname "$0")/quick_start.script" &&
    ! grep -q WARNING "$scratch/err" || fail "quick start leads a newcomer to the main map"

JDK_JAVA_OPTIONS=-Xcheck:jni run --headless --step --script - <<<$'run 1\nlook\nlook' &&
    frames=$(grep -o '"frame":[0-9]*' "$scratch/out") && [[ $(sort -u <<<"$frames" | wc -l) == 1 ]] &&
    [[ $(wc -l <<<"$frames") == 2 ]] && ! grep -q WARNING "$scratch/err" || fail "--step holds game time between looks"

run --headless --script - <<<'tap "no such button"'
[[ $? == 1 ]] || fail "a failed command gives status 1"

# The server shares the game's stderr, so that pipe closes only when both are gone.
for signal in TERM KILL; do
    timeout --foreground --signal $signal 2 "${game[@]}" --headless 2>&1 >"$scratch/out" | timeout 20 cat >"$scratch/err"
    [[ ${PIPESTATUS[1]} == 0 ]] && ! grep -qE 'did not stop|fatal error' "$scratch/err" ||
        fail "SIG$signal ends the game and the server"
done

exit $failed
