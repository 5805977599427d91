#!/bin/bash
# The installed program on a real X server (run under xvfb-run): its update
# launcher, offline and without pauses, starts it from a copy of the staged
# installation folder with a throwaway home, shows
# its main window (the leak check on, but for what the system's libraries
# keep until exit: tests/lsan.supp), opens a society file the reference classes wrote through
# File > Open..., opens a tree row's pop-up menu, the players and a diary
# month with events, a player's details with help beside them, help beside
# the competition administration (kept above the main window after a click
# on it) and beside the player's details after it, a competition card's and
# a practice card's keys, Tab through a competition's view and through New
# Course Card both ways, Return in New Player's first name, and ends with
# exit code 0 when its window is closed. With MODE "help" it opens only the
# help: from the Help menu, then by F1 beside the competition administration
# and the card search, with Back, Forward, Escape and a click on the dialog.
#     x-session.sh STAGE-DIR XWINDOW-TOOL JAVA REFERENCE-JAR SHELL-FIXTURES OUT-DIR [MODE]
set -u
stage=$1 xwindow=$2 java=$3 jar=$4 fixtures=$5 out=$6 mode=${7:-full}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }

# Keys in the score card dialog TITLE, whose score cells (31 x 17) lie at the
# offsets X1,Y1 and X2,Y2 from its corner: a click in the first and a typed 4
# read 4 (through the clipboard); a score typed in the second and Return press
# no button (no help window, the dialog stays; the screen is kept as SHOT);
# Escape closes the dialog and opens no help.
#     score_card_keys TITLE X1 Y1 X2 Y2 SHOT
score_card_keys() {
    local title=$1 x1=$2 y1=$3 x2=$4 y2=$5 shot=$6 dialog kx ky typed
    dialog=$("$xwindow" find "$title" 15) || fail "no dialog \"$title\""
    sleep 0.5
    read -r kx ky _ _ < <("$xwindow" geometry "$dialog")
    echo "\"$title\" at $kx,$ky"
    xdotool mousemove $((kx + x1)) $((ky + y1)) click 1
    sleep 0.3
    xdotool type --delay 50 "4"
    xdotool key ctrl+a ctrl+c
    typed=$("$xwindow" clipboard 5) || fail "nothing copied from a score cell of \"$title\""
    [ "$typed" = "4" ] || fail "a click in a score cell of \"$title\" and 4 typed read '$typed'"
    xdotool mousemove $((kx + x2)) $((ky + y2)) click 1
    sleep 0.3
    xdotool type --delay 50 "5"
    xdotool key Return
    sleep 0.7
    "$xwindow" shot "$out/$shot" || fail "no screenshot"
    "$xwindow" find "Fairvale Help" 1 > /dev/null && fail "Return in a score of \"$title\" opened the help window"
    "$xwindow" find "$title" 1 > /dev/null || fail "Return in a score of \"$title\" closed the dialog"
    xdotool key Escape
    sleep 0.7
    "$xwindow" find "$title" 1 > /dev/null && fail "Escape did not close \"$title\""
    "$xwindow" find "Fairvale Help" 1 > /dev/null && fail "Escape in \"$title\" opened the help window"
    return 0
}

# Help by F1 in the dialog DIALOG: where the screen has a readable room
# (480 pixels) beside it, the help window stands there, never over it, as
# wide as the room up to 900, whatever width it had before; where it has
# none, the help window is readable (480 at least) over the least of the
# dialog (HelpWindowPlacementTest checks that measure). It never covers the
# menu bar. The screen is kept as SHOT. Prints the help window's id.
#     help_beside DIALOG SHOT
help_beside() {
    local dialog=$1 shot=$2 help dx dy dw dh hx hy hw hh sw sh room wanted
    xdotool key F1
    help=$("$xwindow" find "Fairvale Help" 15) || fail "no help window from the dialog $dialog"
    sleep 1
    "$xwindow" shot "$out/$shot" || fail "no screenshot"
    read -r dx dy dw dh < <("$xwindow" geometry "$dialog")
    read -r hx hy hw hh < <("$xwindow" geometry "$help")
    read -r sw sh < <(xdotool getdisplaygeometry)
    echo "dialog at $dx,$dy ${dw}x$dh, help at $hx,$hy ${hw}x$hh" >&2
    room=$((dx > sw - dx - dw ? dx : sw - dx - dw))
    covers=$((hx < dx + dw && dx < hx + hw && hy < dy + dh && dy < hy + hh))
    if [ "$room" -ge 480 ] && [ "$covers" -eq 1 ]; then
        fail "the help window covers the dialog although the screen has $room pixels beside it"
    fi
    wanted=$((room < 900 ? room : 900))
    [ "$room" -lt 480 ] || [ "$hw" -ge $((wanted - 20)) ] || fail "the help window is $hw wide beside $room free pixels"
    [ "$hw" -ge 480 ] || fail "the help window is $hw wide: no page is read in that"
    [ "$hx" -ge 0 ] && [ "$hy" -ge 0 ] && [ $((hx + hw)) -le "$sw" ] && [ $((hy + hh)) -le "$sh" ] \
        || fail "the help window at $hx,$hy ${hw}x$hh is off the screen"
    [ "$hy" -ge "$menu_bottom" ] || fail "the help window at $hx,$hy covers the menu bar (to $menu_bottom)"
    echo "$help"
}

# The title of window ID once it is TITLE (within 5 s); fails otherwise.
#     expect_title ID TITLE WHAT
expect_title() {
    local id=$1 wanted=$2 what=$3 seen
    for _ in $(seq 1 50); do
        seen=$("$xwindow" title "$id")
        [ "$seen" = "$wanted" ] && return 0
        sleep 0.1
    done
    fail "$what: the help window reads \"$seen\", not \"$wanted\""
}

# Back, Forward and Home by their keys in the help window HELP, which shows
# the page titled PAGE; each step kept as PREFIX-*.png.
#     help_history HELP PAGE PREFIX
help_history() {
    local help=$1 page=$2 prefix=$3
    expect_title "$help" "Fairvale Help - $page" "F1"
    xdotool key alt+Home
    expect_title "$help" "Fairvale Help - Welcome to Fairvale" "Alt+Home"
    xdotool key alt+Left
    expect_title "$help" "Fairvale Help - $page" "Alt+Left"
    sleep 0.5
    "$xwindow" shot "$out/$prefix-back.png" || fail "no screenshot"
    xdotool key alt+Right
    expect_title "$help" "Fairvale Help - Welcome to Fairvale" "Alt+Right"
    sleep 0.5
    "$xwindow" shot "$out/$prefix-forward.png" || fail "no screenshot"
}

# Help by F1 in DIALOG (its first page PAGE): beside it or over the least of
# it, Back and Forward, Escape closing the help and leaving the dialog; F1
# again, and a click on the dialog's banner brings the dialog in front;
# the help closed by its close box. Screens kept as PREFIX-*.png.
#     help_in_dialog DIALOG PAGE PREFIX
help_in_dialog() {
    local dialog=$1 page=$2 prefix=$3 help dx dy dw hx hy hw hh cx
    help=$(help_beside "$dialog" "$prefix.png") || exit 1
    help_history "$help" "$page" "$prefix"
    xdotool key Escape
    sleep 0.7
    "$xwindow" find "Fairvale Help" 1 > /dev/null && fail "Escape did not close the help window over $prefix"
    "$xwindow" find "$("$xwindow" title "$dialog")" 1 > /dev/null || fail "Escape in the help closed the dialog too"
    "$xwindow" shot "$out/$prefix-escape.png" || fail "no screenshot"
    help=$(help_beside "$dialog" "$prefix-again.png") || exit 1
    read -r dx dy dw _ < <("$xwindow" geometry "$dialog")
    read -r hx hy hw hh < <("$xwindow" geometry "$help")
    # The banner, at its left end unless the help stands there.
    cx=$((dx + 10))
    [ "$cx" -ge "$hx" ] && [ "$cx" -lt $((hx + hw)) ] && cx=$((dx + dw - 10))
    xdotool mousemove "$cx" $((dy + 20)) click 1
    sleep 0.7
    "$xwindow" shot "$out/$prefix-dialog-clicked.png" || fail "no screenshot"
    "$xwindow" above "$dialog" "$help" || fail "a click on the dialog left the help window in front of it"
    "$xwindow" close "$help" || fail "cannot send the close request"
    sleep 0.7
    "$xwindow" find "Fairvale Help" 1 > /dev/null && fail "the help window did not close"
}

# The close box: the Exit command asks about the file the commands marked
# changed; Escape leaves the question open (it has no Cancel), "Don't Save
# & Close" ends the program with exit code 0.
close_program() {
    "$xwindow" close "$main" || fail "cannot send the close request"
    asked=$("$xwindow" find "File not saved" 15) || fail "no question about the changed file"
    sleep 0.5
    xdotool key Escape
    sleep 0.5
    "$xwindow" find "File not saved" 1 > /dev/null || fail "Escape answered the save question"
    read -r qx qy qw qh < <("$xwindow" geometry "$asked")
    xdotool mousemove $((qx + 355)) $((qy + 163)) click 1
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end when its window was closed"
    wait "$pid"
    code=$?
    [ "$code" -eq 0 ] || fail "exit code $code"
    cp "$work/install/Logs/errorlog.txt" "$out/program-log.txt" 2>/dev/null
    grep -qx "ExitValue: 0" "$out/program-output.txt" || fail "the launcher did not report the program's exit"
    grep -q "device not open" "$out/program-output.txt" && fail "the launcher read a channel that was not open"
    grep -q "LeakSanitizer" "$out/program-output.txt" "$out/program-log.txt" && fail "a leak at exit"
    echo "closed with exit code 0"
}

mkdir -p "$out" "$work/home"
cp -a "$stage" "$work/install" || fail "cannot copy the installation folder"
# Terms accepted and a country chosen, as the reference platform writes them:
# no first-run dialogs.
cp "$fixtures/appLocalProps-gb.cfg" "$work/install/Config/appLocalProps.cfg" || fail "no settings fixture"
cp "$fixtures/appProps-offline.cfg" "$work/install/Config/appProps.cfg" || fail "no offline settings fixture"
printf '[Updates]\npauseSeconds=0\n' > "$work/install/Config/installation.ini"
society="$work/home/Archers Society.glf"
"$java" -cp "$jar" golf.SocietyWriter open "$society" || fail "the reference classes wrote no society"

cd "$work/install"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" \
    QT_QPA_PLATFORM=xcb ./fairvale-launcher > "$out/program-output.txt" 2>&1 &
pid=$!

main=$("$xwindow" find "Fairvale" 30) || fail "no main window"
sleep 1
"$xwindow" shot "$out/main-window.png" || fail "no screenshot"
read -r wx wy ww wh < <("$xwindow" geometry "$main")
echo "main window $main at $wx,$wy ${ww}x$wh"
[ "$ww" -ge 1024 ] && [ "$wh" -ge 650 ] || fail "main window too small: ${ww}x$wh"
# The menu bar: the window's top 18 rows, as the skin's menu font needs them.
menu_bottom=$((wy + 18))

# File > Open...: the menu by the mouse, its third entry by the keyboard.
xdotool mousemove $((wx + 18)) $((wy + 10)) click 1
sleep 0.5
xdotool key Down Down Return
chooser=$("$xwindow" find "Open" 15) || fail "no file chooser"
read -r cx cy cw ch < <("$xwindow" geometry "$chooser")
xdotool mousemove $((cx + cw / 2)) $((cy + ch / 2))
sleep 0.5
xdotool type --delay 10 "$society"
xdotool key Return
opened=$("$xwindow" find "Fairvale - $society" 15) || fail "the society did not open; title: $("$xwindow" title "$main")"
sleep 1
"$xwindow" shot "$out/main-window-open.png" || fail "no screenshot"

if [ "$mode" = help ]; then
    # Help > Help Contents.
    xdotool mousemove $((wx + 523)) $((wy + 8)) click 1
    sleep 0.5
    xdotool key Down Return
    help=$("$xwindow" find "Fairvale Help" 15) || fail "Help Contents opened no help window"
    sleep 1
    "$xwindow" shot "$out/help-contents.png" || fail "no screenshot"
    read -r hx hy hw hh < <("$xwindow" geometry "$help")
    echo "Help Contents at $hx,$hy ${hw}x$hh"
    [ "$hy" -ge "$menu_bottom" ] || fail "Help Contents covers the menu bar"
    [ "$hw" -ge 480 ] || fail "Help Contents is $hw wide"
    [ "$("$xwindow" transient "$help")" != 0 ] || fail "the help window is no tool window of the main window"
    help_history "$help" "Welcome to Fairvale" help-contents
    xdotool key Escape
    sleep 0.7
    "$xwindow" find "Fairvale Help" 1 > /dev/null && fail "Escape did not close Help Contents"
    xdotool mousemove $((wx + 523)) $((wy + 8)) click 1
    sleep 0.5
    xdotool key Down Return
    help=$("$xwindow" find "Fairvale Help" 15) || fail "Help Contents opened no help window the second time"
    sleep 0.5
    xdotool key ctrl+w
    sleep 0.7
    "$xwindow" find "Fairvale Help" 1 > /dev/null && fail "Ctrl+W did not close Help Contents"

    # Competitions > Administer > Stroke Play/Stableford Competition.
    xdotool mousemove $((wx + 218)) $((wy + 8)) click 1
    sleep 0.5
    xdotool key Down Down Down Down Right Return
    admin=$("$xwindow" find "Administer Competition" 15) || fail "no competition administration dialog"
    sleep 0.5
    help_in_dialog "$admin" "Running a competition" help-administer-competition
    xdotool key Escape
    sleep 0.7
    "$xwindow" find "Administer Competition" 1 > /dev/null && fail "Escape did not close the administration dialog"

    # View > Cards: the card search.
    xdotool mousemove $((wx + 53)) $((wy + 8)) click 1
    sleep 0.5
    xdotool key Down Down Down Down Return
    search=$("$xwindow" find "Find Cards" 15) || fail "no card search"
    sleep 0.5
    help_in_dialog "$search" "Finding and viewing cards" help-find-cards
    xdotool key Escape
    sleep 0.7
    "$xwindow" find "Find Cards" 1 > /dev/null && fail "Escape did not close the card search"
    kill -0 "$pid" 2>/dev/null || fail "the program ended while help was shown"
    close_program
    exit 0
fi

# The tree's pop-up menu on "Players (7)" (the row below the file's), closed
# again without choosing.
xdotool mousemove $((wx + 100)) $((wy + 128)) click 3
sleep 0.7
"$xwindow" shot "$out/main-window-tree-popup.png" || fail "no screenshot"
xdotool key Escape
sleep 0.3
# The players opened, and the diary moved back month by month to March 2021
# (the society's first rounds), its 2nd chosen.
xdotool mousemove $((wx + 40)) $((wy + 128)) click 1
months=$(( ($(date -u +%Y) - 2021) * 12 + 10#$(date -u +%m) - 3 ))
xdotool mousemove $((wx + 427)) $((wy + 136))
for _ in $(seq 1 "$months"); do
    xdotool click 1
    sleep 0.03
done
sleep 0.3
xdotool mousemove $((wx + 488)) $((wy + 185)) click 1
sleep 0.7
"$xwindow" shot "$out/main-window-diary.png" || fail "no screenshot"
kill -0 "$pid" 2>/dev/null || fail "the program ended while its tree and diary were used"

# "View Player" from the first player's pop-up menu, then help by F1 while the
# dialog is open: the help window stands beside the dialog where the screen
# has room for a page, and takes its close box while the dialog waits.
xdotool mousemove $((wx + 120)) $((wy + 146)) click 3
sleep 0.7
xdotool key Down Return
dialog=$("$xwindow" find "Player Details" 15) || fail "no player details dialog"
sleep 0.5
help=$(help_beside "$dialog" help-beside-dialog.png) || exit 1
"$xwindow" close "$help" || fail "cannot send the close request"
sleep 0.7
"$xwindow" find "Fairvale Help" 1 > /dev/null && fail "the help window did not close while the dialog was open"
"$xwindow" find "Player Details" 1 > /dev/null || fail "the dialog went with the help window"
"$xwindow" close "$dialog" || fail "cannot send the close request"
sleep 0.7
"$xwindow" find "Player Details" 1 > /dev/null && fail "the player details dialog did not close"
kill -0 "$pid" 2>/dev/null || fail "the program ended while help was shown"

# Competitions > Administer > Stroke Play/Stableford Competition, the second
# competition chosen (its last round open, one card still to enter), "Add
# Card": a click before a score's "6" and a typed 4 give 4; Return in a score
# field presses no button (no help window, the dialog stays); Escape is
# "Cancel", and adds no card: "Add Card" still opens the dialog for the same
# player, which it would not once that round's last card was in.
xdotool mousemove $((wx + 218)) $((wy + 8)) click 1
sleep 0.5
xdotool key Down Down Down Down Right Return
admin=$("$xwindow" find "Administer Competition" 15) || fail "no competition administration dialog"
sleep 0.5
read -r ax ay aw ah < <("$xwindow" geometry "$admin")
# Help beside the wide dialog, in the room the screen has there; a click on
# the main window (below the dialog) leaves it above the main window, a
# tool window of its own.
help=$(help_beside "$admin" help-beside-administer-competition.png) || exit 1
read -r hx hy hw hh < <("$xwindow" geometry "$help")
[ $((wy + wh - 10)) -gt $((ay + ah)) ] || fail "the administration dialog leaves no main window below it"
xdotool mousemove $((wx + 10)) $((wy + wh - 10)) click 1
sleep 0.7
"$xwindow" shot "$out/help-after-main-window-click.png" || fail "no screenshot"
"$xwindow" find "Fairvale Help" 1 > /dev/null || fail "a click on the main window closed the help window"
"$xwindow" above "$help" "$main" || fail "a click on the main window put it above the help window"
"$xwindow" close "$help" || fail "cannot send the close request"
sleep 0.7
"$xwindow" find "Fairvale Help" 1 > /dev/null && fail "the help window did not close"
"$xwindow" find "Administer Competition" 1 > /dev/null || fail "the administration dialog went with the help window"
xdotool mousemove $((ax + 245)) $((ay + 80)) click 1
sleep 0.5
xdotool key Down Return
sleep 0.7
xdotool mousemove $((ax + 71)) $((ay + 536)) click 1
# The score cells of holes 2 and 3.
score_card_keys "Add Competition Card" 189 362 199 378 competition-card-return.png
xdotool mousemove $((ax + 71)) $((ay + 536)) click 1
"$xwindow" find "Add Competition Card" 15 > /dev/null || fail "Escape in the competition card dialog added the card"
sleep 0.5
xdotool key Escape
sleep 0.7
"$xwindow" find "Add Competition Card" 1 > /dev/null && fail "Escape did not close the competition card dialog"
xdotool key Escape
sleep 0.7
"$xwindow" find "Administer Competition" 1 > /dev/null && fail "Escape did not close the administration dialog"
kill -0 "$pid" 2>/dev/null || fail "the program ended while a competition card was keyed in"

# A narrower dialog after the wide one: the player's details again, the help
# window as wide as the room beside them, not as narrow as it was.
xdotool mousemove $((wx + 120)) $((wy + 146)) click 3
sleep 0.7
xdotool key Down Return
dialog=$("$xwindow" find "Player Details" 15) || fail "no player details dialog the second time"
sleep 0.5
help=$(help_beside "$dialog" help-beside-narrow-dialog-after.png) || exit 1
read -r _ _ nw _ < <("$xwindow" geometry "$help")
[ "$nw" -gt "$hw" ] || fail "after the wide dialog the help window stayed $nw wide beside a narrower one"
"$xwindow" close "$help" || fail "cannot send the close request"
sleep 0.7
"$xwindow" close "$dialog" || fail "cannot send the close request"
sleep 0.7
"$xwindow" find "Player Details" 1 > /dev/null && fail "the player details dialog did not close"

# Practice Cards > New: Return in a score field presses no
# button (no help window, no message, the dialog stays), Escape is "Cancel";
# a click before a score's "0" and a typed 4 give 4, read back through the
# clipboard.
xdotool mousemove $((wx + 300)) $((wy + 8)) click 1
sleep 0.5
xdotool key Down Return
# The score cells of holes 1 and 2.
score_card_keys "Add Practice Card" 187 295 212 311 practice-card-return.png
kill -0 "$pid" 2>/dev/null || fail "the program ended while a card was keyed in"

# View > View Competitions, "Competition 2" (three rounds) viewed in its
# "Competition View": Tab runs
# Overall, Round 1, 2, 3, then Print and Help in the banner. Space on Round
# 1 (one Tab) opens nothing; three Tabs on, Print opens the print options.
# Back from Print, two Shift+Tabs reach Round 2 (Space opens nothing), three
# more Help.
xdotool mousemove $((wx + 53)) $((wy + 8)) click 1
sleep 0.5
xdotool key Down Down Down Return
list=$("$xwindow" find "View Competitions" 15) || fail "no competitions list"
sleep 0.5
read -r lx ly _ _ < <("$xwindow" geometry "$list")
# The fourth row of 18 pixels below the heading.
xdotool mousemove $((lx + 60)) $((ly + 142)) click 1
sleep 0.3
xdotool mousemove $((lx + 363)) $((ly + 502)) click 1
view=$("$xwindow" find "Competition View" 15) || fail "no competition view"
sleep 0.7
xdotool key Tab space
sleep 0.7
"$xwindow" find "Competition Print Options" 1 > /dev/null && fail "one Tab from Overall reached Print, not Round 1"
"$xwindow" find "Fairvale Help" 1 > /dev/null && fail "one Tab from Overall reached Help, not Round 1"
"$xwindow" shot "$out/competition-view-round-1.png" || fail "no screenshot"
xdotool key Tab Tab Tab space
options=$("$xwindow" find "Competition Print Options" 15) || fail "Tab from Round 1 past Rounds 2 and 3 did not reach Print"
sleep 0.5
xdotool key Escape
sleep 0.7
"$xwindow" find "Competition Print Options" 1 > /dev/null && fail "Escape did not close the print options"
xdotool key shift+Tab shift+Tab space
sleep 0.7
"$xwindow" find "Fairvale Help" 1 > /dev/null && fail "two Shift+Tabs from Print reached Help, not Round 2"
"$xwindow" shot "$out/competition-view-round-2.png" || fail "no screenshot"
xdotool key shift+Tab shift+Tab shift+Tab space
help=$("$xwindow" find "Fairvale Help" 15) || fail "Shift+Tab from Round 2 past Round 1 and Overall did not reach Help"
sleep 0.5
"$xwindow" close "$help" || fail "cannot send the close request"
sleep 0.7
"$xwindow" close "$view" || fail "cannot send the close request"
sleep 0.7
"$xwindow" find "Competition View" 1 > /dev/null && fail "the competition view did not close"
"$xwindow" close "$list" || fail "cannot send the close request"
sleep 0.7
"$xwindow" find "View Competitions" 1 > /dev/null && fail "the competitions list did not close"

# New Course Card from the first course's pop-up menu (Courses opened),
# blank: Tab runs from Card Name through SSS, Colour and every hole's Inc,
# par, yards and SI to Add (75 steps), where Space is refused for the empty
# name; Shift+Tab runs the whole order back (78 steps) to Add again; Escape
# is "Cancel".
xdotool mousemove $((wx + 40)) $((wy + 272)) click 1
sleep 0.5
xdotool mousemove $((wx + 120)) $((wy + 290)) click 3
sleep 0.7
xdotool key Down Down Down Down Return
card=$("$xwindow" find "New Course Card" 15) || fail "no New Course Card dialog"
sleep 0.7
"$xwindow" shot "$out/new-course-card.png" || fail "no screenshot"
xdotool key --delay 15 $(printf 'Tab %.0s' $(seq 1 75)) space
refused=$("$xwindow" find "Card Name is not valid" 10) || fail "75 Tabs from Card Name did not reach Add"
sleep 0.5
xdotool key Escape
sleep 0.7
"$xwindow" find "Card Name is not valid" 1 > /dev/null && fail "Escape did not close the refusal"
xdotool key --delay 15 $(printf 'shift+Tab %.0s' $(seq 1 78)) space
refused=$("$xwindow" find "Card Name is not valid" 10) || fail "78 Shift+Tabs from Add did not come round to Add"
sleep 0.5
xdotool key Escape
sleep 0.7
xdotool key Escape
sleep 0.7
"$xwindow" find "New Course Card" 1 > /dev/null && fail "Escape did not close New Course Card"

# New Player from the players' pop-up menu: the surname typed, then the first
# name, and Return there adds the player (no message, the dialog closes).
xdotool mousemove $((wx + 100)) $((wy + 128)) click 3
sleep 0.7
xdotool key Down Return
newplayer=$("$xwindow" find "New Player" 15) || fail "no New Player dialog"
sleep 0.5
read -r px py _ _ < <("$xwindow" geometry "$newplayer")
xdotool mousemove $((px + 179)) $((py + 227)) click 1
sleep 0.3
xdotool type --delay 30 "Zimmer"
xdotool mousemove $((px + 179)) $((py + 205)) click 1
sleep 0.3
xdotool type --delay 30 "Zed"
"$xwindow" shot "$out/new-player-typed.png" || fail "no screenshot"
xdotool key Return
sleep 1
"$xwindow" find "New Player" 1 > /dev/null && fail "Return in the first name did not add the player"
kill -0 "$pid" 2>/dev/null || fail "the program ended while a player was added"

close_program
