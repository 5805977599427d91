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
# Course Card both ways, Return in New Player's first name, Save As onto a
# named pipe, a save of a file relinked to another society, a course renamed
# and its cards found by the new name, a player of a complete competition
# deleted with his results kept, a round with cards deleted only after its
# question, and ends with
# exit code 0 when its window is closed. With MODE "help" it opens only the
# help: from the Help menu, readable while New Player is open, then by F1 in
# New Competition, readable under New Competition Round and by F1 there and in
# Amend Player, beside the competition administration (with Back, Forward,
# Escape and a click on the dialog) and Add Competition Card, the card search
# and Competition Print Options.
# With MODE "pipes" it starts the program itself with pipes at files of the
# installation it reads at start, and sees its main window.
# With MODE "markup" the society holds a player named in markup (a picture
# tag of /dev/zero among it): the mouse rests on the cut name in the diary,
# View > Players and the practice card's Player box; each time a tool tip
# shows and the program's resident memory stays within 50 MB. A failed
# upload to the web account is then in Logs/errorlog.txt while the program
# runs. With MODE "course" and DB, the test course database's folder, a
# course named in markup is searched in Download Course and its cut name
# rested on likewise.
#     x-session.sh STAGE-DIR XWINDOW-TOOL JAVA REFERENCE-JAR SHELL-FIXTURES OUT-DIR [MODE [DB]]
set -u
stage=$1 xwindow=$2 java=$3 jar=$4 fixtures=$5 out=$6 mode=${7:-full} db=${8:-}
# The help window's tabs: their row below its tool bar.
TABROW=48
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAILED: $*" >&2
    # The screen as the failure left it.
    "$xwindow" shot "$out/failed.png" 2>/dev/null
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    exit 1
}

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
# With "saved", the file was saved last: no question.
close_program() {
    "$xwindow" close "$main" || fail "cannot send the close request"
    if [ "${1:-}" != saved ]; then
        asked=$("$xwindow" find "File not saved" 15) || fail "no question about the changed file"
        sleep 0.5
        xdotool key Escape
        sleep 0.5
        "$xwindow" find "File not saved" 1 > /dev/null || fail "Escape answered the save question"
        read -r qx qy qw qh < <("$xwindow" geometry "$asked")
        xdotool mousemove $((qx + 355)) $((qy + 163)) click 1
    fi
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end when its window was closed"
    wait "$pid"
    code=$?
    [ "$code" -eq 0 ] || fail "exit code $code"
    cp "$work/install/Logs/errorlog.txt" "$out/program-log.txt" 2>/dev/null
    [ "$starter" != ./fairvale-launcher ] || grep -qx "ExitValue: 0" "$out/program-output.txt" \
        || fail "the launcher did not report the program's exit"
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
"$java" -cp "$jar" golf.SocietyWriter "$([ "$mode" = markup ] && echo markup || echo open)" "$society" \
    || fail "the reference classes wrote no society"

# With MODE "course" the course database is the test server in DB (its
# installation.ini and checker.ini), holding a course named in markup; the
# program starts connected, without its launcher (which would look for
# updates).
starter=./fairvale-launcher
if [ "$mode" = course ]; then
    cp "$fixtures/appProps-connected.cfg" "$work/install/Config/appProps.cfg" || fail "no connected settings fixture"
    { cat "$db/installation.ini"; printf '[Updates]\npauseSeconds=0\n'; } > "$work/install/Config/installation.ini" \
        || fail "no course database settings"
    checker() { awk -F= -v key="$1" '$1 == key { print substr($0, length(key) + 2) }' "$db/checker.ini"; }
    checker_host=$(checker host)
    course_sql() {
        mariadb --no-defaults --host=127.0.0.1 --port="${checker_host##*:}" --user="$(checker user)" \
            --password="$(checker password)" fairvale_QZ -e "$1"
    }
    course_name='<img src="/dev/zero"> Castle Mark Golf and Country Club (East)'
    course_sql "DELETE FROM COURSE WHERE COURSEID = 80080; DELETE FROM ADDRESS WHERE COURSEID = 80080;
        INSERT INTO COURSE (COURSEID, NAME, COUNTRY, CARDS) VALUES (80080, '$course_name', 'United Kingdom', 0);
        INSERT INTO ADDRESS (COURSEID, NAME, ADDRESS1) VALUES (80080, '$course_name', '1 Links Road');" \
        || fail "the course could not be planted"
    trap 'course_sql "DELETE FROM COURSE WHERE COURSEID = 80080; DELETE FROM ADDRESS WHERE COURSEID = 80080;"; rm -rf "$work"' EXIT
    starter=./fairvale
fi

cd "$work/install"
if [ "$mode" = pipes ]; then
    # Pipes no one writes at the version text, the installation settings and
    # a picture of the skin: the program, started directly, never waits on
    # them, shows its main window and names what it did not read.
    for planted in Config/version.vrs Config/installation.ini Default/AppBackGround.gif; do
        rm -f "$planted"
        mkfifo "$planted" || fail "cannot plant a pipe at $planted"
    done
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" \
        QT_QPA_PLATFORM=xcb ./fairvale > "$out/program-output.txt" 2>&1 &
    pid=$!
    main=$("$xwindow" find "Fairvale" 15) || fail "no main window within 15 s with pipes in the installation"
    sleep 1
    "$xwindow" shot "$out/main-window-pipes.png" || fail "no screenshot"
    # The version text and the background are read for the main window.
    for planted in Config/version.vrs Default/AppBackGround.gif; do
        for _ in $(seq 1 50); do
            grep -q "$planted is no plain file" "$out/program-output.txt" && break
            sleep 0.1
        done
        grep -q "$planted is no plain file" "$out/program-output.txt" || fail "the program did not name $planted"
    done
    kill "$pid"
    wait "$pid"
    echo "the main window showed with pipes in the installation"
    exit 0
fi
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" \
    QT_QPA_PLATFORM=xcb "$starter" > "$out/program-output.txt" 2>&1 &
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

if [ "$mode" = markup ] || [ "$mode" = course ]; then
    if [ "$mode" = course ]; then
        program=$pid
    else
        program=$(pgrep -P "$pid" -x fairvale) || fail "no program under the launcher"
    fi
    rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$program/status"; }
    # The mouse rests at X,Y over WHAT for 3 s: a tool tip shows, and the
    # program's resident memory stays within 50 MB of what it was (a tip
    # read as markup would load the endless picture); the screen kept as
    # SHOT.
    rest_on() {
        local x=$1 y=$2 what=$3 shot=$4 base now tip
        base=$(rss_kb)
        xdotool mousemove "$x" "$y"
        sleep 0.1
        xdotool mousemove $((x + 1)) "$y"
        for _ in $(seq 1 30); do
            now=$(rss_kb)
            if [ "$now" -gt $((base + 51200)) ]; then
                kill -9 "$program"
                fail "resting on $what the program grew from $base kB to $now kB"
            fi
            sleep 0.1
        done
        "$xwindow" shot "$out/$shot" || fail "no screenshot"
        tip=$("$xwindow" tip 1) || fail "no tool tip over $what"
        echo "resting on $what: $base kB, then $(rss_kb) kB; tip at $tip"
        xdotool mousemove 5 790
        sleep 0.5
    }
    if [ "$mode" = course ]; then
        # Courses > Download Course, the course searched by a word of its name.
        xdotool mousemove $((wx + 151)) $((wy + 8)) click 1
        sleep 0.5
        xdotool key Down Down Return
        search=$("$xwindow" find "Download Course Details" 15) || fail "no Download Course dialog"
        sleep 0.7
        read -r sx sy _ _ < <("$xwindow" geometry "$search")
        "$xwindow" shot "$out/course-search.png" || fail "no screenshot"
        xdotool mousemove $((sx + 200)) $((sy + 55)) click 1
        xdotool key ctrl+a
        xdotool type --delay 10 "Castle Mark"
        xdotool key Return
        sleep 2
        "$xwindow" shot "$out/course-found.png" || fail "no screenshot"
        rest_on $((sx + 100)) $((sy + 133)) "the found course's name" course-tip.png
        xdotool key Escape
        sleep 0.7
        "$xwindow" find "Download Course Details" 1 > /dev/null && fail "Escape did not close Download Course"
        kill -0 "$program" 2>/dev/null || fail "the program ended while the course was hovered"
        close_program
        exit 0
    fi
    # The diary on 2 March 2021: the markup-named player's practice card is
    # its second entry.
    months=$(( ($(date -u +%Y) - 2021) * 12 + 10#$(date -u +%m) - 3 ))
    xdotool mousemove $((wx + 427)) $((wy + 136))
    for _ in $(seq 1 "$months"); do
        xdotool click 1
        sleep 0.03
    done
    sleep 0.3
    xdotool mousemove $((wx + 488)) $((wy + 185)) click 1
    sleep 0.7
    rest_on $((wx + 535)) $((wy + 400)) "the diary entry" markup-diary-tip.png
    # View > Players: the player is the fourth row.
    xdotool mousemove $((wx + 53)) $((wy + 8)) click 1
    sleep 0.5
    xdotool key Down Return
    view=$("$xwindow" find "Players View" 15) || fail "no players view"
    sleep 0.7
    read -r vx vy _ _ < <("$xwindow" geometry "$view")
    rest_on $((vx + 100)) $((vy + 143)) "the players view's name" markup-players-view-tip.png
    xdotool key Escape
    sleep 0.7
    "$xwindow" find "Players View" 1 > /dev/null && fail "Escape did not close the players view"
    # Practice Cards > New: the player chosen in the Player box.
    xdotool mousemove $((wx + 300)) $((wy + 8)) click 1
    sleep 0.5
    xdotool key Down Return
    card=$("$xwindow" find "Add Practice Card" 15) || fail "no practice card dialog"
    sleep 0.7
    read -r kx ky _ _ < <("$xwindow" geometry "$card")
    # The box's list in the players view's order: the fourth.
    xdotool mousemove $((kx + 420)) $((ky + 211)) click 1
    sleep 0.5
    xdotool key Down Down Down Return
    sleep 0.5
    xdotool mousemove 5 790
    sleep 0.3
    rest_on $((kx + 420)) $((ky + 211)) "the Player box" markup-practice-card-tip.png
    xdotool key Escape
    sleep 0.7
    "$xwindow" find "Add Practice Card" 1 > /dev/null && fail "Escape did not close the practice card dialog"
    kill -0 "$program" 2>/dev/null || fail "the program ended while names were hovered"
    # Website > Upload Website to a web account nobody listens for: once the
    # upload's window reports the failure, the log holds its cause while the
    # program runs.
    xdotool mousemove $((wx + 423)) $((wy + 8)) click 1
    sleep 0.5
    xdotool key Down Down Return
    upload=$("$xwindow" find "Create Website" 15) || fail "no Create Website dialog"
    sleep 0.7
    read -r ux uy _ _ < <("$xwindow" geometry "$upload")
    for field in "80 127.0.0.1:1" "105 nobody" "130 not-a-password"; do
        xdotool mousemove $((ux + 215)) $((uy + ${field%% *})) click 1
        xdotool key ctrl+a
        xdotool type --delay 10 "${field#* }"
    done
    xdotool mousemove $((ux + 124)) $((uy + 183)) click 1
    "$xwindow" find "Web Upload Progress" 15 > /dev/null || fail "no upload progress window"
    sleep 1
    "$xwindow" shot "$out/markup-upload-failed.png" || fail "no screenshot"
    kill -0 "$program" 2>/dev/null || fail "the program ended with the failed upload"
    grep -q "The web account connection failed:" "$work/install/Logs/errorlog.txt" \
        || fail "the log does not hold the failed connection while the program runs"
    grep -q "not-a-password" "$work/install/Logs/errorlog.txt" && fail "the password reached the log"
    xdotool key Escape
    sleep 0.7
    "$xwindow" find "Web Upload Progress" 1 > /dev/null && xdotool key Escape && sleep 0.7
    "$xwindow" find "Create Website" 1 > /dev/null && xdotool key Escape && sleep 0.7
    "$xwindow" shot "$out/markup-upload-closed.png" || fail "no screenshot"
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

# File > Save As ... onto a named pipe: Return keeps it ("File Exists" preselects
# Cancel); told to replace it (Shift+Tab to OK, Space), the save is refused at
# once with a message, and the pipe stays.
pipe="$work/home/club.glf"
mkfifo "$pipe" || fail "cannot make a named pipe"
save_as_pipe() {
    xdotool mousemove $((wx + 18)) $((wy + 10)) click 1
    sleep 0.5
    xdotool key Down Down Down Down Return
    chooser=$("$xwindow" find "Save" 15) || fail "Save As opened no chooser"
    sleep 0.5
    xdotool type --delay 10 "$pipe"
    xdotool key Return
    "$xwindow" find "File Exists" 15 > /dev/null || fail "no question before replacing the pipe"
    sleep 0.5
}
save_as_pipe
xdotool key Return
sleep 0.7
"$xwindow" find "File Exists" 1 > /dev/null && fail "Return did not answer the replace question"
"$xwindow" find "File Not Saved" 1 > /dev/null && fail "Return on the replace question wrote"
save_as_pipe
"$xwindow" shot "$out/save-as-pipe-question.png" || fail "no screenshot"
xdotool key shift+Tab space
"$xwindow" find "File Not Saved" 5 > /dev/null || fail "Save As onto a pipe gave no message at once"
sleep 0.5
"$xwindow" shot "$out/save-as-pipe-refused.png" || fail "no screenshot"
xdotool key Return
sleep 0.5
[ -p "$pipe" ] || fail "the named pipe was replaced"
[ -z "$(find "$work/home" -maxdepth 1 -name '.fairvale-*')" ] || fail "a temporary was left beside the pipe"

# Another program replaces the society's file by a link to another society:
# File > Save asks first ("File Changed"), and told to replace (Shift+Tab to OK,
# Space) writes the society's own name, a plain file again, never the other.
other="$work/home/Other Society.glf"
cp "$society" "$other" && printf 'another society' >> "$other" && cp "$other" "$work/other-before.glf" \
    || fail "cannot write the other society"
rm "$society" && ln -s "Other Society.glf" "$society" || fail "cannot relink the society's file"
xdotool mousemove $((wx + 18)) $((wy + 10)) click 1
sleep 0.5
xdotool key Down Down Down Return
"$xwindow" find "File Changed" 15 > /dev/null || fail "Save did not ask before replacing the relinked file"
sleep 0.5
"$xwindow" shot "$out/save-relinked-question.png" || fail "no screenshot"
xdotool key shift+Tab space
sleep 1.5
"$xwindow" find "File Not Saved" 1 > /dev/null && fail "the relinked file was not saved"
cmp -s "$other" "$work/other-before.glf" || fail "the save wrote into the other society"
[ -f "$society" ] && [ ! -L "$society" ] || fail "the society's name is not a plain file of its own"
cmp -s "$society" "$other" && fail "the society's file holds the other society"
[ -s "$society" ] || fail "the society's file is empty"

# The facts the reference classes read in the saved society.
facts() { "$java" -cp "$jar" golf.SocietyFacts "$1" || fail "the reference classes cannot read $1"; }

# File > Save; SHOT keeps the screen after it.
#     save_file SHOT
save_file() {
    xdotool mousemove $((wx + 18)) $((wy + 10)) click 1
    sleep 0.5
    xdotool key Down Down Down Return
    sleep 1.5
    "$xwindow" shot "$out/$1" || fail "no screenshot"
}

# Courses > Course > Amend: "Ashby" renamed "Ashby Park GC"; Find Cards with
# that course finds its cards (the first opens), and the saved file's cards
# carry the new name.
xdotool mousemove $((wx + 150)) $((wy + 8)) click 1
sleep 0.5
xdotool key Down Right Down Return
dialog=$("$xwindow" find "Amend Golf Course" 15) || fail "no course amend dialog"
sleep 0.7
read -r dx dy _ _ < <("$xwindow" geometry "$dialog")
xdotool mousemove $((dx + 194)) $((dy + 80)) click 1
sleep 0.7
xdotool mousemove $((dx + 138)) $((dy + 82)) click 1
sleep 0.7
xdotool mousemove $((dx + 257)) $((dy + 153)) click 1
xdotool key ctrl+a
xdotool type --delay 30 "Ashby Park GC"
xdotool key Tab
sleep 0.3
xdotool mousemove $((dx + 246)) $((dy + 468)) click 1
sleep 1
"$xwindow" find "Amend Golf Course" 1 > /dev/null && fail "the course amend dialog stayed"
xdotool mousemove $((wx + 53)) $((wy + 8)) click 1
sleep 0.5
xdotool key Down Down Down Down Return
search=$("$xwindow" find "Find Cards" 15) || fail "no card search"
sleep 0.7
read -r sx sy _ _ < <("$xwindow" geometry "$search")
# Course: the first course after "All", then "Find".
xdotool mousemove $((sx + 125)) $((sy + 518)) click 1
sleep 0.7
xdotool key Down Return
sleep 0.5
xdotool mousemove $((sx + 124)) $((sy + 603)) click 1
sleep 0.7
"$xwindow" shot "$out/find-cards-renamed-course.png" || fail "no screenshot"
xdotool mousemove $((sx + 300)) $((sy + 88)) click 1
sleep 0.3
xdotool mousemove $((sx + 598)) $((sy + 623)) click 1
"$xwindow" find "Golf Card" 15 > /dev/null || fail "Find Cards found no card of the renamed course"
sleep 0.7
"$xwindow" shot "$out/find-cards-renamed-course-card.png" || fail "no screenshot"
xdotool key Escape
sleep 0.7
xdotool key Escape
sleep 0.7
"$xwindow" find "Find Cards" 1 > /dev/null && fail "Escape did not close the card search"
save_file renamed-course-saved.png
facts "$society" > "$work/renamed.txt"
grep -q "^card Ashby Park GC | " "$work/renamed.txt" || fail "no saved card carries the new course name"
grep -q "^card Ashby | " "$work/renamed.txt" && fail "a saved card kept the old course name"

# A society whose last player, Gus Gore, played only a complete competition:
# Players > Delete refuses Ann Archer, naming her open competitions, and
# deletes Gus; his card stays in "Competition 0" under his name.
finished="$work/home/Finished Society.glf"
"$java" -cp "$jar" golf.SocietyWriter finished "$finished" || fail "the reference classes wrote no society"
xdotool mousemove $((wx + 18)) $((wy + 10)) click 1
sleep 0.5
xdotool key Down Down Return
chooser=$("$xwindow" find "Open" 15) || fail "no file chooser"
read -r cx cy cw ch < <("$xwindow" geometry "$chooser")
xdotool mousemove $((cx + cw / 2)) $((cy + ch / 2))
sleep 0.5
xdotool type --delay 10 "$finished"
xdotool key Return
"$xwindow" find "Fairvale - $finished" 15 > /dev/null || fail "the finished society did not open"
sleep 1
xdotool mousemove $((wx + 98)) $((wy + 8)) click 1
sleep 0.5
xdotool key Down Down Down Return
dialog=$("$xwindow" find "Delete Player" 15) || fail "no player delete dialog"
sleep 0.7
read -r dx dy _ _ < <("$xwindow" geometry "$dialog")
xdotool mousemove $((dx + 122)) $((dy + 534)) click 1
"$xwindow" find "Player Cannot Be Deleted" 15 > /dev/null || fail "a player of open competitions was not refused"
sleep 0.5
"$xwindow" shot "$out/player-delete-refused.png" || fail "no screenshot"
xdotool key Return
sleep 0.7
"$xwindow" find "Player Cannot Be Deleted" 1 > /dev/null && fail "Return did not close the refusal"
xdotool mousemove $((dx + 188)) $((dy + 80)) click 1
sleep 0.5
xdotool key End Return
sleep 0.5
"$xwindow" shot "$out/player-delete-finished.png" || fail "no screenshot"
xdotool mousemove $((dx + 122)) $((dy + 534)) click 1
sleep 1
"$xwindow" find "Player Cannot Be Deleted" 1 > /dev/null && fail "the player of a complete competition was refused"
"$xwindow" find "Delete Player" 1 > /dev/null && fail "the player delete dialog stayed"
xdotool mousemove $((wx + 218)) $((wy + 8)) click 1
sleep 0.5
xdotool key Down Down Down Down Right Return
admin=$("$xwindow" find "Administer Competition" 15) || fail "no competition administration dialog"
sleep 1
"$xwindow" shot "$out/player-deleted-results.png" || fail "no screenshot"
xdotool key Escape
sleep 0.7
save_file player-deleted-saved.png
facts "$finished" > "$work/finished.txt"
grep -q "^player Gore, Gus$" "$work/finished.txt" && fail "the deleted player is still listed"
grep -q "^card .* | Competition 0 | Gore$" "$work/finished.txt" || fail "the deleted player's result went"
grep -q "^card .* |  | Gore$" "$work/finished.txt" && fail "the deleted player's practice cards stayed"

# Competitions > Amend > Stroke Play/Stableford Competition: "Competition 0"
# shown first, its one round (three cards) on the "Rounds" tab. "Delete"
# asks first: Return keeps the round ("Cancel" is the default), the
# question comes again; Shift+Tab and Space answer "OK" and the round goes.
xdotool mousemove $((wx + 218)) $((wy + 8)) click 1
sleep 0.5
xdotool key Down Down Right Return
dialog=$("$xwindow" find "Amend Competition" 15) || fail "no competition amend dialog"
sleep 0.7
read -r dx dy _ _ < <("$xwindow" geometry "$dialog")
xdotool mousemove $((dx + 254)) $((dy + 119)) click 1
sleep 0.5
xdotool mousemove $((dx + 160)) $((dy + 167)) click 1
sleep 0.3
xdotool mousemove $((dx + 329)) $((dy + 433)) click 1
"$xwindow" find "Round Has Score Cards" 15 > /dev/null || fail "a round with cards was deleted unasked"
sleep 0.5
"$xwindow" shot "$out/round-delete-question.png" || fail "no screenshot"
xdotool key Return
sleep 0.7
"$xwindow" find "Round Has Score Cards" 1 > /dev/null && fail "Return did not answer the question"
xdotool mousemove $((dx + 329)) $((dy + 433)) click 1
"$xwindow" find "Round Has Score Cards" 15 > /dev/null || fail "Return deleted the round"
sleep 0.5
xdotool key shift+Tab space
sleep 0.7
"$xwindow" find "Round Has Score Cards" 1 > /dev/null && fail "Space on OK did not answer the question"
"$xwindow" shot "$out/round-deleted.png" || fail "no screenshot"
xdotool mousemove $((dx + 329)) $((dy + 433)) click 1
"$xwindow" find "Round Has Score Cards" 2 > /dev/null && fail "the round stayed after OK"
xdotool mousemove $((dx + 224)) $((dy + 490)) click 1
sleep 1
"$xwindow" find "Amend Competition" 1 > /dev/null && fail "the competition amend dialog stayed"
kill -0 "$pid" 2>/dev/null || fail "the program ended while records were edited"

close_program
