# Sourced by the drivers of the demo program; they define fail().

# Whether the program's log, where KEYS_LOG names one, says that its keys go to a window of that title: the
# program drops keys that reach a window before it has made that window active, however the X server focused it.
takes_keys() {
    [ -n "${KEYS_LOG:-}" ] || return 0
    local line
    line=$(grep -o "The keys go to the window '.*'$" "$KEYS_LOG" 2> /dev/null | tail -n 1) || return 1
    line=${line#"The keys go to the window '"}
    [[ ${line%"'"} =~ $1 ]]
}

# Waits for the window of that title and gives it the keyboard. On a busy machine a window that a search
# meets may close before xdotool has read it ("BadWindow"), and a focus may miss a window that is still
# being mapped: each is tried again until the time is up, and only then does the drive fail.
window() {
    local id deadline=$((SECONDS + ${WINDOW_TIMEOUT:-30}))
    while [ "$SECONDS" -lt "$deadline" ]; do
        if id=$(xdotool search --name "$1" 2> /dev/null | head -n 1) && [ -n "$id" ] &&
            timeout 10 xdotool windowfocus --sync "$id" 2> /dev/null && takes_keys "$1"; then
            echo "$id"
            return
        fi
        sleep 0.2
    done
    fail "no window '$1' that takes the keys"
}

# Waits until no window of that title is shown any more: keys meant for the window below a closing one would
# otherwise reach a window that its modal child still blocks. A search that a closing window cut short
# ("BadWindow") proves nothing and is tried again.
closed() {
    local found deadline=$((SECONDS + ${WINDOW_TIMEOUT:-30}))
    while [ "$SECONDS" -lt "$deadline" ]; do
        if ! found=$(xdotool search --onlyvisible --name "$1" 2>&1) && [[ $found != *"X Error"* ]]; then
            return 0
        fi
        sleep 0.2
    done
    fail "the window '$1' does not close"
}
