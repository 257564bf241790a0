# Sourced by the drivers of the demo program; they define fail().

# Waits for the window of that title and gives it the keyboard. On a busy machine a window that a search
# meets may close before xdotool has read it ("BadWindow"), and a focus may miss a window that is still
# being mapped: each is tried again until the time is up, and only then does the drive fail.
window() {
    local id deadline=$((SECONDS + ${WINDOW_TIMEOUT:-30}))
    while [ "$SECONDS" -lt "$deadline" ]; do
        if id=$(xdotool search --name "$1" 2> /dev/null | head -n 1) && [ -n "$id" ] &&
            timeout 10 xdotool windowfocus --sync "$id" 2> /dev/null; then
            sleep 0.5
            echo "$id"
            return
        fi
        sleep 0.2
    done
    fail "no window '$1'"
}
