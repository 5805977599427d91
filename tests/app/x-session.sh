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
# a practice card's keys, and ends with
# exit code 0 when its window is closed. With MODE "help" it opens only the
# help: from the Help menu, readable while New Player is open, then by F1 in
# New Competition, readable under New Competition Round and by F1 there and in
# Amend Player, beside the competition administration (with Back, Forward,
# Escape and a click on the dialog) and Add Competition Card, the card search
# and Competition Print Options.
#     x-session.sh STAGE-DIR XWINDOW-TOOL JAVA REFERENCE-JAR SHELL-FIXTURES OUT-DIR [MODE]
set -u
stage=$1 xwindow=$2 java=$3 jar=$4 fixtures=$5 out=$6 mode=${7:-full}
# The help window's tabs: their row below its tool bar.
TABROW=48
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

# The help window HELP takes the wheel over its page and a click on its
# Contents tab while the dialog DIALOG waits: the page scrolls (what is
# shown there changes) and the tab comes in front. Screens kept as
# PREFIX-scrolled.png and PREFIX-contents.png.
#     help_live HELP DIALOG PREFIX
help_live() {
    local help=$1 dialog=$2 prefix=$3 hx hy hw hh dx dy dw dh sw px py before after
    read -r dx dy dw dh < <("$xwindow" geometry "$dialog")
    read -r sw _ < <(xdotool getdisplaygeometry)
    read -r hx hy hw hh < <("$xwindow" geometry "$help")
    # Moved by the user to the side of the screen the dialog leaves free.
    if [ $((dx + dw / 2)) -lt $((sw / 2)) ]; then hx=$((sw - hw)); else hx=0; fi
    xdotool windowmove "$help" "$hx" "$hy"
    sleep 0.5
    read -r hx hy hw hh < <("$xwindow" geometry "$help")
    # Over the page: near the help window's foot, left of its scroll bar.
    px=$((hx + hw / 2)) py=$((hy + hh - 90))
    before=$("$xwindow" digest $((px - 100)) $((py - 40)) 200 80)
    xdotool mousemove "$px" "$py" click 5 click 5 click 5 click 5
    sleep 0.7
    after=$("$xwindow" digest $((px - 100)) $((py - 40)) 200 80)
    "$xwindow" shot "$out/$prefix-scrolled.png" || fail "no screenshot"
    [ "$before" != "$after" ] || fail "the help page did not scroll while \"$("$xwindow" title "$dialog")\" was open"
    # A click on the page brings the help in front of the dialog.
    xdotool click 1
    sleep 0.5
    "$xwindow" above "$help" "$dialog" || fail "a click on the help left \"$("$xwindow" title "$dialog")\" in front of it"
    # The Search tab, then Contents: the tabs' row below the tool bar, at
    # the help's left; the pane below them shows each tab's page.
    xdotool mousemove $((hx + 150)) $((hy + TABROW)) click 1
    sleep 0.5
    before=$("$xwindow" digest $((hx + 10)) $((hy + TABROW + 20)) 200 60)
    xdotool mousemove $((hx + 35)) $((hy + TABROW)) click 1
    sleep 0.5
    after=$("$xwindow" digest $((hx + 10)) $((hy + TABROW + 20)) 200 60)
    "$xwindow" shot "$out/$prefix-contents.png" || fail "no screenshot"
    [ "$before" != "$after" ] || fail "the help's tabs took no click while \"$("$xwindow" title "$dialog")\" was open"
    "$xwindow" find "$("$xwindow" title "$dialog")" 1 > /dev/null || fail "the dialog closed"
    return 0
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

    # Help Contents, then Players > New: the help stays readable while the
    # dialog is open.
    xdotool mousemove $((wx + 523)) $((wy + 8)) click 1
    sleep 0.5
    xdotool key Down Return
    help=$("$xwindow" find "Fairvale Help" 15) || fail "Help Contents opened no help window"
    sleep 1
    xdotool mousemove $((wx + 100)) $((wy + 8)) click 1
    sleep 0.5
    xdotool key Down Return
    newplayer=$("$xwindow" find "New Player" 15) || fail "no New Player dialog"
    sleep 0.7
    help_live "$help" "$newplayer" help-under-new-player
    "$xwindow" close "$newplayer" || fail "cannot send the close request"
    sleep 0.7
    "$xwindow" close "$help" || fail "cannot send the close request"
    sleep 0.7

    # Competitions > New > Stroke Play/Stableford Competition, help by F1
    # lent to it; one level down, "New Competition Round" from its rounds.
    xdotool mousemove $((wx + 218)) $((wy + 8)) click 1
    sleep 0.5
    xdotool key Down Right Return
    newcomp=$("$xwindow" find "New Competition" 15) || fail "no New Competition dialog"
    sleep 0.7
    read -r nx ny _ _ < <("$xwindow" geometry "$newcomp")
    echo "New Competition at $nx,$ny"
    # Its "Rounds" tab.
    xdotool mousemove $((nx + 254)) $((ny + 73)) click 1
    sleep 0.5
    help=$(help_beside "$newcomp" help-new-competition.png) || exit 1
    # The rounds' "Add".
    xdotool mousemove $((nx + 189)) $((ny + 387)) click 1
    round=$("$xwindow" find "New Competition Round" 15) || fail "no New Competition Round dialog"
    sleep 0.7
    help_live "$help" "$round" help-under-new-competition-round
    # F1 there, the keys given back to it by a click on its banner: the
    # help beside it, or over the least of it, "SSS" and the choosers clear.
    read -r rx ry _ _ < <("$xwindow" geometry "$round")
    xdotool mousemove $((rx + 300)) $((ry + 20)) click 1
    sleep 0.5
    help=$(help_beside "$round" help-new-competition-round.png) || exit 1
    expect_title "$help" "Fairvale Help - Adding a competition round" "F1 in New Competition Round"
    "$xwindow" close "$help" || fail "cannot send the close request"
    sleep 0.5
    xdotool mousemove $((rx + 300)) $((ry + 20)) click 1
    xdotool key Escape
    sleep 0.7
    "$xwindow" find "New Competition Round" 1 > /dev/null && fail "Escape did not close New Competition Round"
    # The "Competitors" tab, its "Amend": F1 in "Amend Player" opens its
    # page; the chooser closed by its close box, New Competition cancelled.
    xdotool mousemove $((nx + 185)) $((ny + 73)) click 1
    sleep 0.5
    xdotool mousemove $((nx + 124)) $((ny + 387)) click 1
    chooser=$("$xwindow" find "Amend Player" 15) || fail "no Amend Player chooser"
    sleep 0.5
    help=$(help_beside "$chooser" help-amend-player.png) || exit 1
    expect_title "$help" "Fairvale Help - Choosing the competitors" "F1 in Amend Player"
    "$xwindow" close "$help" || fail "cannot send the close request"
    sleep 0.5
    "$xwindow" close "$chooser" || fail "cannot send the close request"
    sleep 0.7
    "$xwindow" find "Amend Player" 1 > /dev/null && fail "the close box did not close Amend Player"
    xdotool mousemove $((nx + 294)) $((ny + 444)) click 1
    sleep 0.7
    "$xwindow" find "New Competition" 1 > /dev/null && fail "Cancel did not close New Competition"

    # Competitions > Administer > Stroke Play/Stableford Competition.
    xdotool mousemove $((wx + 218)) $((wy + 8)) click 1
    sleep 0.5
    xdotool key Down Down Down Down Right Return
    admin=$("$xwindow" find "Administer Competition" 15) || fail "no competition administration dialog"
    sleep 0.5
    help_in_dialog "$admin" "Running a competition" help-administer-competition
    # Its second competition (its last round open, one card still to enter),
    # "Add Card", F1: the help clear of the choosers, "SSS" and the buttons.
    read -r ax ay _ _ < <("$xwindow" geometry "$admin")
    xdotool mousemove $((ax + 245)) $((ay + 80)) click 1
    sleep 0.5
    xdotool key Down Return
    sleep 0.7
    xdotool mousemove $((ax + 71)) $((ay + 536)) click 1
    card=$("$xwindow" find "Add Competition Card" 15) || fail "no Add Competition Card dialog"
    sleep 0.5
    help=$(help_beside "$card" help-add-competition-card.png) || exit 1
    expect_title "$help" "Fairvale Help - Adding a competition card" "F1 in Add Competition Card"
    "$xwindow" close "$help" || fail "cannot send the close request"
    sleep 0.5
    "$xwindow" close "$card" || fail "cannot send the close request"
    sleep 0.7
    "$xwindow" find "Add Competition Card" 1 > /dev/null && fail "the competition card dialog did not close"
    read -r kx ky _ _ < <("$xwindow" geometry "$admin")
    xdotool mousemove $((kx + 300)) $((ky + 20)) click 1
    sleep 0.3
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

    # View > Competitions.
    xdotool mousemove $((wx + 53)) $((wy + 8)) click 1
    sleep 0.5
    xdotool key Down Down Down Return
    list=$("$xwindow" find "View Competitions" 15) || fail "no View Competitions"
    sleep 0.7
    read -r lx ly _ _ < <("$xwindow" geometry "$list")
    # "Competition 1", a stableford over two rounds: "View Competition".
    xdotool mousemove $((lx + 100)) $((ly + 160)) click 1
    sleep 0.3
    xdotool mousemove $((lx + 362)) $((ly + 502)) click 1
    sleep 1
    # Its "Print" (it opens 40 pixels in from the list, whose title its own
    # begins): F1 in "Competition Print Options" opens the printing page.
    vx=$((lx + 40)) vy=$((ly + 40))
    xdotool mousemove $((vx + 573)) $((vy + 20)) click 1
    options=$("$xwindow" find "Competition Print Options" 15) || fail "no Competition Print Options"
    sleep 0.5
    help=$(help_beside "$options" help-competition-print-options.png) || exit 1
    expect_title "$help" "Fairvale Help - Printing" "F1 in Competition Print Options"
    "$xwindow" close "$help" || fail "cannot send the close request"
    sleep 0.5
    "$xwindow" close "$options" || fail "cannot send the close request"
    sleep 0.7
    "$xwindow" find "Competition Print Options" 1 > /dev/null && fail "the print options did not close"
    # The competition, then the list, by Escape.
    for _ in 1 2; do
        xdotool key Escape
        sleep 0.7
    done
    "$xwindow" find "View Competition" 1 > /dev/null && fail "Escape did not close the competition views"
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

close_program
