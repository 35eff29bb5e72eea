#!/usr/bin/env bash
# End-to-end test of the real application: Orvel on an X display of its own, its virtual
# MIDI port connected to the instrument model, driven with the mouse and keyboard as a user
# would (xdotool). Keeps screenshots of the main window, the map editor and the Program's
# windows, and prints the time from start to the MIDI Setup dialog.
#
#   app_e2e.sh ORVEL_BINARY MODEL_BINARY PROGRAM_OBJECTS_TOOL OUTPUT_FOLDER
#
# PROGRAM_OBJECTS_TOOL prints the objects of a Program for the model ("T:N:NAME:HEX" lines)
# and, with --flags-byte, where the Program's flags byte lies in its image.
#
# Every wait polls with a time limit; whatever the script started is ended on every way out.
set -euo pipefail

if [ $# -ne 4 ]; then
    echo "usage: $0 ORVEL_BINARY MODEL_BINARY PROGRAM_OBJECTS_TOOL OUTPUT_FOLDER" >&2
    exit 2
fi

app_binary="$1"
model_binary="$2"
program_tool="$3"
out="$4"

for tool in Xvfb xdotool import convert; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is missing (scripts/setup.sh lists the packages)" >&2
        exit 1
    fi
done

rm -rf "$out"
mkdir -p "$out/home/.config"
out="$(cd "$out" && pwd)"

# The socket lives in a short path of its own: socket paths are limited to 107 bytes.
work="$(mktemp -d "${TMPDIR:-/tmp}/orvel-e2e.XXXXXX")"
socket="$work/midi.sock"

xvfb_pid=""
model_pid=""
app_pid=""
started_at="$(date +%s%N)"

elapsed() {
    echo "$(( ($(date +%s%N) - started_at) / 1000000 )) ms"
}

say() {
    echo "[e2e $(elapsed)] $*"
}

# Ends what this script started: the application with its own processes (it runs in a
# process group of its own, which its help browser's process shares), the model, Xvfb.
cleanup() {
    local status=$?
    trap - EXIT

    if [ "$status" -ne 0 ] && [ -n "${DISPLAY:-}" ] && [ -n "$xvfb_pid" ]; then
        import -window root "$out/failure-screen.png" 2>/dev/null && echo "Screen at the failure: $out/failure-screen.png" >&2
    fi

    if [ -n "$app_pid" ]; then
        kill -TERM -- "-$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
        kill -KILL -- "-$app_pid" 2>/dev/null || true
    fi
    for pid in "$model_pid" "$xvfb_pid"; do
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$work"

    if [ "$status" -ne 0 ]; then
        for file in "$out/app.log" "$out/model.log" "$out/model.out"; do
            if [ -s "$file" ]; then
                echo "--- $file (last lines)" >&2
                tail -n 20 "$file" >&2
            fi
        done
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
    echo "FAIL [$(elapsed)]: $*" >&2
    exit 1
}

# wait_for DESCRIPTION SECONDS COMMAND...: polls every 50 ms until COMMAND succeeds.
wait_for() {
    local description="$1" seconds="$2"
    shift 2
    local deadline=$(($(date +%s%N) + seconds * 1000000000))

    until "$@" >/dev/null; do
        if [ "$(date +%s%N)" -gt "$deadline" ]; then
            fail "no $description within $seconds s"
        fi
        sleep 0.05
    done
}

# The visible window with exactly this title (its id on stdout), or failure.
window_named() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .
}

no_window_named() {
    ! window_named "$1" >/dev/null
}

# Sets X and Y to the top-left corner of a window on the screen.
corner_of() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
}

# Fails unless the window lies wholly on the screen, as it is now.
check_on_screen() {
    local screen_width screen_height
    read -r screen_width screen_height < <(xdotool getdisplaygeometry)
    eval "$(xdotool getwindowgeometry --shell "$2")"
    if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt "$screen_width" ] || [ $((Y + HEIGHT)) -gt "$screen_height" ]; then
        fail "the $1 window ($WIDTH x $HEIGHT at $X, $Y) opens partly off the $screen_width x $screen_height screen"
    fi
}

click_at() {
    xdotool mousemove --sync "$1" "$2" click 1
}

log_has() {
    grep -qx -- "$1" "$out/model.log" 2>/dev/null
}

log_matches() {
    grep -qE -- "$1" "$out/model.log" 2>/dev/null
}

# The model's socket has a connection besides the listening one.
socket_connected() {
    [ "$(grep -c " $socket\$" /proc/net/unix)" -ge 2 ]
}

file_stamp() {
    stat -c %Y%N "$1" 2>/dev/null | md5sum
}

screenshot() {
    import -window "$1" "$2"
}

#------------------------------------------------------------------------------
# A display of its own: Xvfb picks a free display number and tells it on a pipe.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/displayfd" 2>"$out/xvfb.log" &
xvfb_pid=$!
read -r -t 20 display_number <"$work/displayfd" || fail "Xvfb did not start"
export DISPLAY=":$display_number"
say "Xvfb on $DISPLAY"

# The instrument: a PC3 holding pressure map 3 ("Soft") and Program 300 with what it names.
program_objects=()
while read -r object; do
    program_objects+=(--object "$object")
done < <("$program_tool")
[ "${#program_objects[@]}" -gt 0 ] || fail "no Program objects from $program_tool"
"$model_binary" --socket "$socket" --model 40 --log "$out/model.log" --state "$out/state.txt" \
    --object 105:3:Soft:0110203040506070 "${program_objects[@]}" >"$out/model.out" 2>&1 &
model_pid=$!
wait_for "model listening" 10 grep -q "listening on" "$out/model.out"

# The application, with a home of its own and the virtual port.
HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config" ORVEL_MIDI_SOCKET="$socket" \
    setsid "$app_binary" >"$out/app.log" 2>&1 &
app_pid=$!
launched_at="$(date +%s%N)"
say "Orvel started (pid $app_pid)"

# 1. The MIDI Setup dialog comes up, and the first start opens the virtual port.
wait_for "MIDI Setup dialog" 20 window_named "MIDI Setup"
dialog_shown_ms=$(( ($(date +%s%N) - launched_at) / 1000000 ))
no_window_named "Orvel" || fail "the main window shows before Inquire"
wait_for "connection to the model" 10 socket_connected
# The ports open from the message loop, so a connection means the dialog takes input.
echo "Start-up to the MIDI Setup dialog: shown after $dialog_shown_ms ms, taking input after $(( ($(date +%s%N) - launched_at) / 1000000 )) ms (target: under 1000 ms)"
say "MIDI Setup dialog shown, port connected"

# 2. Inquire: the Identity Request reaches the model; its reply (a PC3) closes the dialog.
setup_window="$(window_named "MIDI Setup")"
corner_of "$setup_window"
click_at $((X + 205)) $((Y + 92)) # "Inquire" at (150, 80, 110, 25)
wait_for "Identity Request at the model" 5 log_has "F0 7E 7F 06 01 F7"
wait_for "MIDI Setup dialog to close" 5 no_window_named "MIDI Setup"
wait_for "main window" 5 window_named "Orvel"
say "Inquire: identified, dialog closed, main window shown"

main_window="$(window_named "Orvel")"
corner_of "$main_window"
main_x=$X
main_y=$Y

# The main window with the model and version, once it is painted (not black any more).
main_painted() {
    screenshot "$main_window" "$out/main-window.png" &&
        [ "$(convert "$out/main-window.png" -format "%[fx:mean > 0.1]" info:)" = 1 ]
}
wait_for "the main window painted" 5 main_painted

# 3. The Pressure Map button opens the editor, which becomes the current object.
click_at $((main_x + 415)) $((main_y + 112)) # "Pressure Map" at (350, 100, 130, 25)
wait_for "Pressure Map window" 5 window_named "Pressure Map"
map_window="$(window_named "Pressure Map")"
wait_for "the map editor to become current" 5 grep -q "PressureMap::broughtToFront" "$out/app.log"
screenshot "$map_window" "$work/map-before.png"
say "Pressure Map window open"

# Runs the check after stirring the pointer by a pixel and back, as a hand on the mouse does:
# JUCE's X11 peer can leave events it has read from the display undispatched until more
# arrive (the number dialog's repaint showed it), and a click on a still pointer may wait
# there for good.
stirring() {
    xdotool mousemove_relative --sync 1 0 mousemove_relative --sync -- -1 0
    "$@"
}

# Opens the "MIDI" menu of the main window and picks the entry at this height in it.
# Entries are 22 pixels high below a 3-pixel border; separators take 10.
# The menu stays on screen while the command it chose runs (the number dialog is modal).
choose_midi_entry() {
    wait_for "the last menu to close" 5 no_window_named "menu"
    xdotool windowraise "$main_window" # editor windows may lie over it
    click_at $((main_x + 78)) $((main_y + 12)) # the "MIDI" title, after "File"
    wait_for "MIDI menu" 5 stirring window_named "menu"
    local menu
    menu="$(window_named "menu")"
    corner_of "$menu"
    # A menu takes no choice in its first 250 ms, and sees the button by polling it.
    xdotool mousemove --sync $((X + 60)) $((Y + $1))
    sleep 0.3
    xdotool mousedown 1
    sleep 0.05
    xdotool mouseup 1
}

# Answers the number dialog "MIDI" by typing a number and pressing Return.
answer_number() {
    wait_for "number dialog" 5 window_named "MIDI"
    xdotool type --delay 20 "$1"
    xdotool key Return
    wait_for "number dialog to close" 5 no_window_named "MIDI"
}

map_changed() {
    screenshot "$map_window" "$work/map-now.png" && ! cmp -s "$work/map-before.png" "$work/map-now.png"
}

# 4. "Receive Object Nr." 3: InfoRequest, then DataRequest for the whole map.
choose_midi_entry 14 # "Receive Object Nr."
answer_number 3
wait_for "InfoRequest for map 3" 5 log_has "F0 07 40 00 5A 20 00 69 00 03 00 F7"
wait_for "DataRequest for map 3" 5 log_has "F0 07 40 00 5A 00 00 69 00 03 00 00 00 00 08 00 00 F7"
wait_for "the received map on screen" 5 map_changed
say "Received pressure map 3"

screenshot "$map_window" "$out/pressure-map.png"

# 5. "Transmit current Object": New, Load, Save under 3; the model stores the same image.
stamp="$(file_stamp "$out/state.txt")"
choose_midi_entry 134 # "Transmit current Object"
wait_for "New for map 3" 5 log_matches "^F0 07 40 00 5A 06 00 69 00 03 00 08 00 00 53 6F 66 74 (20 ){12}00 00 F7$"
wait_for "Save of map 3" 5 log_has "F0 07 40 00 5A 21 00 69 00 03 00 F7"
state_rewritten() { [ "$(file_stamp "$out/state.txt")" != "$stamp" ]; }
wait_for "the state file rewritten" 5 state_rewritten
grep -qx '105 3 "Soft" 0110203040506070' "$out/state.txt" || fail "map 3 is not the received image: $(cat "$out/state.txt")"
say "Transmitted map 3 back; the model holds the same image"

# 6. "Transmit Object Nr." 4: the same image under a new number.
choose_midi_entry 112 # "Transmit Object Nr."
answer_number 4
wait_for "map 4 in the model" 5 grep -qx '105 4 "Soft" 0110203040506070' "$out/state.txt"
say "Transmitted the map as number 4"

# 7. The Program button opens "Program"; the editor becomes current when clicked into.
click_at $((main_x + 275)) $((main_y + 42)) # "Program" at (210, 30, 130, 25)
wait_for "Program window" 5 window_named "Program"
program_window="$(window_named "Program")"
check_on_screen Program "$program_window"
corner_of "$program_window"
program_x=$X
program_y=$Y

# Clicks at a place of the Program window, with that window on top.
click_in_program() {
    xdotool windowraise "$program_window"
    click_at $((program_x + $1)) $((program_y + $2))
}
click_in_program 600 650 # an empty part of the page
say "Program window open"

# 8. "Receive Object Nr." 300: the Program is asked for, selected on the instrument, and
#    what it names is asked for, up to its tuning map.
choose_midi_entry 14 # "Receive Object Nr."
answer_number 300
wait_for "InfoRequest for Program 300" 5 log_has "F0 07 40 00 5A 20 00 0A 01 2C 02 F7"
wait_for "Bank Select for Program 300" 5 log_has "B0 20 02"
wait_for "Program Change for Program 300" 5 log_has "C0 2C"
wait_for "the name request of the tuning map" 10 log_has "F0 07 40 00 5A 20 00 2D 01 00 00 F7"
xdotool windowraise "$program_window" # the main window, raised for the menu, lies over it
sleep 0.3
screenshot "$program_window" "$out/program.png"
say "Received Program 300"

# 9. Layer button 3 opens "Layer3"; button 4 names no layer in use and opens nothing.
click_in_program 143 607 # "3"
wait_for "Layer3 window" 5 window_named "Layer3"
layer_window="$(window_named "Layer3")"
check_on_screen Layer3 "$layer_window"
xdotool windowraise "$layer_window"
sleep 0.3
screenshot "$layer_window" "$out/layer3.png"
click_in_program 198 607 # "4"
sleep 0.5
no_window_named "Layer4" || fail "button 4 opened a window of a layer not in use"
say "Layer3 open, no Layer4"

# 10. "Parameters" opens the parameter window.
click_in_program 301 92 # "Parameters"
wait_for "Parameters window" 5 window_named "Parameters"
say "Parameters window open"

# 11. "Edit Intonation Map" opens the Program's map editor and asks for map 2.
click_in_program 86 507 # "Edit Intonation Map"
wait_for "Intonation Map window" 5 window_named "Intonation Map"
wait_for "InfoRequest for intonation map 2" 5 log_has "F0 07 40 00 5A 20 00 67 00 02 00 F7"
sleep 0.3
screenshot "$(window_named "Intonation Map")" "$out/intonation-map.png"
say "Intonation Map window open, map 2 asked for"

# 12. A click on "Monophonic" goes out at once as its live edit.
click_in_program 470 227 # "Monophonic"
monophonic_sent() {
    grep -A6 -x "B0 6E 01" "$out/model.log" | tr '\n' ' ' | grep -q "B0 6E 01 B0 6F 00 B0 70 01 B0 71 00 B0 72 18 B0 76 40 B0 77 01"
}
wait_for "the live edit of Monophonic" 5 monophonic_sent
say "Monophonic sent live"

# 13. "Transmit current Object": the model holds the image it sent with only the flags
#     byte changed (the mono bit set).
stamp="$(file_stamp "$out/state.txt")"
choose_midi_entry 134 # "Transmit current Object"
wait_for "Save of Program 300" 10 log_has "F0 07 40 00 5A 21 00 0A 01 2C 02 F7"
wait_for "the state file rewritten" 5 state_rewritten
sent_image="$("$program_tool" | grep "^138:300:" | cut -d: -f4)"
flags_at=$(( $("$program_tool" --flags-byte) * 2 ))
flags_sent=$(( 16#${sent_image:$flags_at:2} ))
expected_image="${sent_image:0:$flags_at}$(printf "%02X" $(( flags_sent | 1 )))${sent_image:$((flags_at + 2))}"
grep -qx "138 300 \"Big Layers\" $expected_image" "$out/state.txt" || fail "Program 300 is not the received image with the mono bit set"
say "Transmitted Program 300 back with only its flags byte changed"

# 14. Quitting (Ctrl+C reaches a JUCE program as a request to quit) ends it cleanly.
kill -INT "$app_pid"
app_exited() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for "Orvel to quit" 10 app_exited
app_status=0
wait "$app_pid" || app_status=$?
app_pid_done="$app_pid"
app_pid=""
kill -TERM -- "-$app_pid_done" 2>/dev/null || true
[ "$app_status" -eq 0 ] || fail "Orvel ended with status $app_status"

say "passed"
echo "Screenshots:"
echo "  $out/main-window.png"
echo "  $out/pressure-map.png"
echo "  $out/program.png"
echo "  $out/layer3.png"
echo "  $out/intonation-map.png"
