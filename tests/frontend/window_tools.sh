# Shell functions for the window tests, sourced by their scripts. A window
# is found by its name at every use, never kept by its id: SDL may replace
# the first window it opens by another of the same name. Each function tries
# every tenth of a second for at most thirty seconds; what the X tools said
# goes to window_tools.log.

# seconds_left DEADLINE: whether the clock has not yet passed DEADLINE.
seconds_left() { [ "$(date +%s)" -lt "$1" ]; }

# window_id NAME: the id of the shown window called NAME, if there is one.
window_id() { xdotool search --onlyvisible --name "$1" 2>>window_tools.log | tail -n 1; }

# focus_window NAME: gives the keyboard to the window called NAME once it shows.
focus_window() {
  deadline=$(( $(date +%s) + 30 ))
  while seconds_left "$deadline"; do
    id=$(window_id "$1")
    if [ -n "$id" ] && timeout 5 xdotool windowfocus --sync "$id" 2>>window_tools.log &&
       [ "$(xdotool getwindowfocus 2>>window_tools.log)" = "$id" ]; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# look_at NAME: the window called NAME as it shows now, in shown.png (and
# the whole screen in root.png); false when it does not show.
look_at() {
  id=$(window_id "$1")
  [ -n "$id" ] && geometry=$(xdotool getwindowgeometry --shell "$id" 2>>window_tools.log) || return 1
  eval "$geometry"
  import -window root root.png 2>>window_tools.log &&
    convert root.png -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage shown.png 2>>window_tools.log
}

# await_picture NAME PICTURE.png: waits until the window called NAME shows
# exactly PICTURE.png (the screen of a headless run).
await_picture() {
  deadline=$(( $(date +%s) + 30 ))
  while seconds_left "$deadline"; do
    look_at "$1" && [ "$(compare -metric AE shown.png "$2" null: 2>&1)" = 0 ] && return 0
    sleep 0.1
  done
  return 1
}

# await_drawing NAME: waits until the window called NAME shows more than one
# colour, the first picture presented (SDL has its final window by then).
await_drawing() {
  deadline=$(( $(date +%s) + 30 ))
  while seconds_left "$deadline"; do
    look_at "$1" && [ "$(identify -format %k shown.png 2>>window_tools.log)" -gt 1 ] 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}
