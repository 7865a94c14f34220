# Steps shared by the desktop tests, sourced inside their X session (xvfb-run):
# the window manager started, and a window of the program found by its title.

# Starts openbox and waits until it manages the screen; its process id is left in `wm`.
start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    sleep 0.1
  done
  return 1
}

# Prints the id of the first window whose title matches $1, waiting up to about 20 s.
wait_for_window() {
  local found
  for _ in $(seq 1 100); do
    found=$(timeout 2 xdotool search --name "$1" 2>/dev/null | head -n 1) && [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.2
  done
  return 1
}
