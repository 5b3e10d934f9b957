# Sourced: wine_window SECONDS prints the id of the visible window titled
# Trinärzahlen once there is one, or fails after SECONDS. Wine makes and
# destroys windows meanwhile, and xdotool gives up on one gone while it looks
# at it: then it looks again.
wine_window() {
    local window _
    for _ in $(seq $(($1 * 5))); do
        window=$(xdotool search --onlyvisible --name '^Trinärzahlen$' 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && echo "$window" && return
        sleep 0.2
    done
    return 1
}
