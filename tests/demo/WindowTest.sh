#!/usr/bin/env bash
# The driver's window search against an xdotool that meets windows closing under it, as on a busy machine:
# the first searches fail with BadWindow, then one finds no window, then one finds it.
# Usage: WindowTest.sh WORK_FOLDER
set -euo pipefail

work=$1
rm -rf "$work"
mkdir -p "$work/bin"
cat > "$work/bin/xdotool" << 'FAKE'
#!/usr/bin/env bash
calls=$(dirname "$0")/calls
echo "$*" >> "$calls"
searches=$(grep -c '^search' "$calls")
case "$1" in
search)
    if [ "$searches" -le 2 ]; then
        echo "X Error of failed request:  BadWindow (invalid Window parameter)" >&2
        exit 1
    fi
    # No such window yet, then the window.
    [ "$searches" -ge 4 ] || exit 1
    echo 4194305
    ;;
windowfocus) ;;
esac
FAKE
chmod +x "$work/bin/xdotool"
export PATH=$work/bin:$PATH

fail() {
    echo "WindowTest: $*" >&2
    exit 1
}
source "$(dirname "$0")/Window.sh"

id=$(WINDOW_TIMEOUT=10 window "Tevrin demo")
[ "$id" = 4194305 ] || fail "the search gave '$id'"
[ "$(grep -c '^search' "$work/bin/calls")" = 4 ] || fail "searched $(grep -c '^search' "$work/bin/calls") times"
grep -q '^windowfocus --sync 4194305$' "$work/bin/calls" || fail "the window found was not focused"
echo "WindowTest: the search was tried again until it found the window"
