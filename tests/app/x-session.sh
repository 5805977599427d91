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
    # The screen and the program's log as the failure left them.
    "$xwindow" shot "$out/failed.png" 2>/dev/null
    cp "$work/install/Logs/errorlog.txt" "$out/program-log.txt" 2>/dev/null
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    exit 1
}

# The steps every scenario is made of. A window is named by its title (or
# the title's start); the checks that one is there or not wait a second for it.

# The screen kept as NAME in the output folder.
#     shot NAME
shot() {
    "$xwindow" shot "$out/$1" || fail "no screenshot"
}

# A window titled TITLE within WITHIN seconds (15 unless given), its id kept
# in the variable VAR ("-" keeps none), then SETTLE seconds (0.7 unless
# given) for it to settle; fails with MESSAGE when none shows.
#     await VAR TITLE MESSAGE [SETTLE [WITHIN]]
await() {
    local awaited
    awaited=$("$xwindow" find "$2" "${5:-15}") || fail "$3"
    [ "$1" = - ] || printf -v "$1" %s "$awaited"
    sleep "${4:-0.7}"
}

# SETTLE seconds (0.7 unless given), then no window titled TITLE; fails
# with MESSAGE when one is there.
#     absent TITLE MESSAGE [SETTLE]
absent() {
    sleep "${3:-0.7}"
    "$xwindow" find "$1" 1 > /dev/null && fail "$2"
    return 0
}

# A window titled TITLE is there; fails with MESSAGE otherwise.
#     present TITLE MESSAGE
present() {
    "$xwindow" find "$1" 1 > /dev/null || fail "$2"
}

# KEYS typed (one argument, split at its spaces), and the window titled
# TITLE is gone 0.7 s later; fails with MESSAGE otherwise.
#     key_closes KEYS TITLE MESSAGE
key_closes() {
    # shellcheck disable=SC2086
    xdotool key $1
    absent "$2" "$3"
}

# The close request to window ID, then SETTLE seconds (0.7 unless given).
#     close_window ID [SETTLE]
close_window() {
    "$xwindow" close "$1" || fail "cannot send the close request"
    sleep "${2:-0.7}"
}

# The close request to window ID, and the window titled TITLE is gone 0.7 s
# later; fails with MESSAGE otherwise.
#     box_closes ID TITLE MESSAGE
box_closes() {
    close_window "$1" 0
    absent "$2" "$3"
}

# A click at X,Y from the corner of window ID, then SETTLE seconds (none
# unless given).
#     click ID X Y [SETTLE]
click() {
    local cx cy
    read -r cx cy _ _ < <("$xwindow" geometry "$1")
    xdotool mousemove $((cx + $2)) $((cy + $3)) click 1
    sleep "${4:-0}"
}

# The main window's menu NAME opened by a click on the bar, then KEYS in it.
#     menu NAME KEYS...
menu() {
    local x y=8
    case $1 in
    File) x=18 y=10 ;;
    View) x=53 ;;
    Players) x=100 ;;
    Courses) x=151 ;;
    Competitions) x=218 ;;
    "Practice Cards") x=300 ;;
    Website) x=423 ;;
    Help) x=523 ;;
    *) fail "no menu \"$1\" on the bar" ;;
    esac
    shift
    xdotool mousemove $((wx + x)) $((wy + y)) click 1
    sleep 0.5
    xdotool key "$@"
}

# The pop-up menu at X,Y in the main window, 0.7 s for it, then KEYS in it.
#     popup X Y [KEYS...]
popup() {
    xdotool mousemove $((wx + $1)) $((wy + $2)) click 3
    sleep 0.7
    shift 2
    [ $# -eq 0 ] || xdotool key "$@"
}

# The program (PID, the program's process unless given) still runs; fails
# with MESSAGE otherwise.
#     running MESSAGE [PID]
running() {
    kill -0 "${2:-$pid}" 2>/dev/null || fail "$1"
}

# File > Open... of the society file FILE: the menu by the mouse, its third
# entry by the keyboard, the name typed in the chooser; the main window's
# title names the file within 15 s, or the step fails with MESSAGE.
#     open_society FILE MESSAGE
open_society() {
    local chooser cx cy cw ch
    menu File Down Down Return
    await chooser "Open" "no file chooser" 0
    read -r cx cy cw ch < <("$xwindow" geometry "$chooser")
    xdotool mousemove $((cx + cw / 2)) $((cy + ch / 2))
    sleep 0.5
    xdotool type --delay 10 "$1"
    xdotool key Return
    "$xwindow" find "Fairvale - $1" 15 > /dev/null || fail "$2; title: $("$xwindow" title "$main")"
    sleep 1
}

# The diary moved back month by month from this month to March 2021 (the
# society's first rounds), its 2nd chosen.
diary_march_2021() {
    local months
    months=$(( ($(date -u +%Y) - 2021) * 12 + 10#$(date -u +%m) - 3 ))
    xdotool mousemove $((wx + 427)) $((wy + 136))
    for _ in $(seq 1 "$months"); do
        xdotool click 1
        sleep 0.03
    done
    sleep 0.3
    xdotool mousemove $((wx + 488)) $((wy + 185)) click 1
    sleep 0.7
}

# In the competition administration ADMIN, its second competition chosen
# (its last round open, one card still to enter), then its "Add Card".
#     second_competition_add_card ADMIN
second_competition_add_card() {
    click "$1" 245 80 0.5
    xdotool key Down Return
    sleep 0.7
    click "$1" 71 536
}

# Keys in the score card dialog TITLE, whose score cells (31 x 17) lie at the
# offsets X1,Y1 and X2,Y2 from its corner: a click in the first and a typed 4
# read 4 (through the clipboard); a score typed in the second and Return press
# no button (no help window, the dialog stays; the screen is kept as SHOT);
# Escape closes the dialog and opens no help.
#     score_card_keys TITLE X1 Y1 X2 Y2 SHOT
score_card_keys() {
    local title=$1 x1=$2 y1=$3 x2=$4 y2=$5 dialog kx ky typed
    await dialog "$title" "no dialog \"$title\"" 0.5
    read -r kx ky _ _ < <("$xwindow" geometry "$dialog")
    echo "\"$title\" at $kx,$ky"
    click "$dialog" "$x1" "$y1" 0.3
    xdotool type --delay 50 "4"
    xdotool key ctrl+a ctrl+c
    typed=$("$xwindow" clipboard 5) || fail "nothing copied from a score cell of \"$title\""
    [ "$typed" = "4" ] || fail "a click in a score cell of \"$title\" and 4 typed read '$typed'"
    click "$dialog" "$x2" "$y2" 0.3
    xdotool type --delay 50 "5"
    xdotool key Return
    sleep 0.7
    shot "$6"
    absent "Fairvale Help" "Return in a score of \"$title\" opened the help window" 0
    present "$title" "Return in a score of \"$title\" closed the dialog"
    key_closes Escape "$title" "Escape did not close \"$title\""
    absent "Fairvale Help" "Escape in \"$title\" opened the help window" 0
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
    await help "Fairvale Help" "no help window from the dialog $dialog" 1
    shot "$shot"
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
    shot "$prefix-scrolled.png"
    [ "$before" != "$after" ] || fail "the help page did not scroll while \"$("$xwindow" title "$dialog")\" was open"
    # A click on the page brings the help in front of the dialog.
    xdotool click 1
    sleep 0.5
    "$xwindow" above "$help" "$dialog" || fail "a click on the help left \"$("$xwindow" title "$dialog")\" in front of it"
    # The Search tab, then Contents: the tabs' row below the tool bar, at
    # the help's left; the pane below them shows each tab's page.
    click "$help" 150 "$TABROW" 0.5
    before=$("$xwindow" digest $((hx + 10)) $((hy + TABROW + 20)) 200 60)
    click "$help" 35 "$TABROW" 0.5
    after=$("$xwindow" digest $((hx + 10)) $((hy + TABROW + 20)) 200 60)
    shot "$prefix-contents.png"
    [ "$before" != "$after" ] || fail "the help's tabs took no click while \"$("$xwindow" title "$dialog")\" was open"
    present "$("$xwindow" title "$dialog")" "the dialog closed"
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
    shot "$prefix-back.png"
    xdotool key alt+Right
    expect_title "$help" "Fairvale Help - Welcome to Fairvale" "Alt+Right"
    sleep 0.5
    shot "$prefix-forward.png"
}

# Help by F1 in the dialog DIALOG (beside it or over the least of it, the
# screen kept as SHOT) opens the page titled PAGE; the help then closed by
# its close box.
#     help_page DIALOG SHOT PAGE
help_page() {
    local dialog=$1 help
    help=$(help_beside "$dialog" "$2") || exit 1
    expect_title "$help" "Fairvale Help - $3" "F1 in $("$xwindow" title "$dialog")"
    close_window "$help" 0.5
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
    key_closes Escape "Fairvale Help" "Escape did not close the help window over $prefix"
    present "$("$xwindow" title "$dialog")" "Escape in the help closed the dialog too"
    shot "$prefix-escape.png"
    help=$(help_beside "$dialog" "$prefix-again.png") || exit 1
    read -r dx dy dw _ < <("$xwindow" geometry "$dialog")
    read -r hx hy hw hh < <("$xwindow" geometry "$help")
    # The banner, at its left end unless the help stands there.
    cx=$((dx + 10))
    [ "$cx" -ge "$hx" ] && [ "$cx" -lt $((hx + hw)) ] && cx=$((dx + dw - 10))
    xdotool mousemove "$cx" $((dy + 20)) click 1
    sleep 0.7
    shot "$prefix-dialog-clicked.png"
    "$xwindow" above "$dialog" "$help" || fail "a click on the dialog left the help window in front of it"
    box_closes "$help" "Fairvale Help" "the help window did not close"
}

# The close box: the Exit command asks about the file the commands marked
# changed; Escape leaves the question open (it has no Cancel), "Don't Save
# & Close" ends the program with exit code 0.
# With "saved", the file was saved last: no question.
close_program() {
    local asked code
    "$xwindow" close "$main" || fail "cannot send the close request"
    if [ "${1:-}" != saved ]; then
        await asked "File not saved" "no question about the changed file" 0.5
        xdotool key Escape
        sleep 0.5
        present "File not saved" "Escape answered the save question"
        click "$asked" 355 163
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
    await main "Fairvale" "no main window within 15 s with pipes in the installation" 1
    shot main-window-pipes.png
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

await main "Fairvale" "no main window" 1 30
shot main-window.png
read -r wx wy ww wh < <("$xwindow" geometry "$main")
echo "main window $main at $wx,$wy ${ww}x$wh"
[ "$ww" -ge 1024 ] && [ "$wh" -ge 650 ] || fail "main window too small: ${ww}x$wh"
# The menu bar: the window's top 18 rows, as the skin's menu font needs them.
menu_bottom=$((wy + 18))

open_society "$society" "the society did not open"
shot main-window-open.png

if [ "$mode" = help ]; then
    # Help > Help Contents.
    menu Help Down Return
    await help "Fairvale Help" "Help Contents opened no help window" 1
    shot help-contents.png
    read -r hx hy hw hh < <("$xwindow" geometry "$help")
    echo "Help Contents at $hx,$hy ${hw}x$hh"
    [ "$hy" -ge "$menu_bottom" ] || fail "Help Contents covers the menu bar"
    [ "$hw" -ge 480 ] || fail "Help Contents is $hw wide"
    [ "$("$xwindow" transient "$help")" != 0 ] || fail "the help window is no tool window of the main window"
    help_history "$help" "Welcome to Fairvale" help-contents
    key_closes Escape "Fairvale Help" "Escape did not close Help Contents"
    menu Help Down Return
    await help "Fairvale Help" "Help Contents opened no help window the second time" 0.5
    key_closes ctrl+w "Fairvale Help" "Ctrl+W did not close Help Contents"

    # Help Contents, then Players > New: the help stays readable while the
    # dialog is open.
    menu Help Down Return
    await help "Fairvale Help" "Help Contents opened no help window" 1
    menu Players Down Return
    await newplayer "New Player" "no New Player dialog"
    help_live "$help" "$newplayer" help-under-new-player
    close_window "$newplayer"
    close_window "$help"

    # Competitions > New > Stroke Play/Stableford Competition, help by F1
    # lent to it; one level down, "New Competition Round" from its rounds.
    menu Competitions Down Right Return
    await newcomp "New Competition" "no New Competition dialog"
    read -r nx ny _ _ < <("$xwindow" geometry "$newcomp")
    echo "New Competition at $nx,$ny"
    # Its "Rounds" tab.
    click "$newcomp" 254 73 0.5
    help=$(help_beside "$newcomp" help-new-competition.png) || exit 1
    # The rounds' "Add".
    click "$newcomp" 189 387
    await round "New Competition Round" "no New Competition Round dialog"
    help_live "$help" "$round" help-under-new-competition-round
    # F1 there, the keys given back to it by a click on its banner: the
    # help beside it, or over the least of it, "SSS" and the choosers clear.
    click "$round" 300 20 0.5
    help_page "$round" help-new-competition-round.png "Adding a competition round"
    click "$round" 300 20
    key_closes Escape "New Competition Round" "Escape did not close New Competition Round"
    # The "Competitors" tab, its "Amend": F1 in "Amend Player" opens its
    # page; the chooser closed by its close box, New Competition cancelled.
    click "$newcomp" 185 73 0.5
    click "$newcomp" 124 387
    await chooser "Amend Player" "no Amend Player chooser" 0.5
    help_page "$chooser" help-amend-player.png "Choosing the competitors"
    box_closes "$chooser" "Amend Player" "the close box did not close Amend Player"
    click "$newcomp" 294 444
    absent "New Competition" "Cancel did not close New Competition"

    # Competitions > Administer > Stroke Play/Stableford Competition.
    menu Competitions Down Down Down Down Right Return
    await admin "Administer Competition" "no competition administration dialog" 0.5
    help_in_dialog "$admin" "Running a competition" help-administer-competition
    # "Add Card" for the second competition's open round, F1: the help clear
    # of the choosers, "SSS" and the buttons.
    second_competition_add_card "$admin"
    await card "Add Competition Card" "no Add Competition Card dialog" 0.5
    help_page "$card" help-add-competition-card.png "Adding a competition card"
    box_closes "$card" "Add Competition Card" "the competition card dialog did not close"
    click "$admin" 300 20 0.3
    key_closes Escape "Administer Competition" "Escape did not close the administration dialog"

    # View > Cards: the card search.
    menu View Down Down Down Down Return
    await search "Find Cards" "no card search" 0.5
    help_in_dialog "$search" "Finding and viewing cards" help-find-cards
    key_closes Escape "Find Cards" "Escape did not close the card search"

    # View > Competitions.
    menu View Down Down Down Return
    await list "View Competitions" "no View Competitions"
    # "Competition 1", a stableford over two rounds: "View Competition".
    click "$list" 100 160 0.3
    click "$list" 362 502 1
    # Its "Print" (it opens 40 pixels in from the list, whose title its own
    # begins): F1 in "Competition Print Options" opens the printing page.
    click "$list" $((40 + 573)) $((40 + 20))
    await options "Competition Print Options" "no Competition Print Options" 0.5
    help_page "$options" help-competition-print-options.png "Printing"
    box_closes "$options" "Competition Print Options" "the print options did not close"
    # The competition, then the list, by Escape.
    for _ in 1 2; do
        xdotool key Escape
        sleep 0.7
    done
    absent "View Competition" "Escape did not close the competition views" 0
    running "the program ended while help was shown"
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
    # The mouse rests at X,Y from the corner of window ID over WHAT for 3 s:
    # a tool tip shows, and the program's resident memory stays within 50 MB
    # of what it was (a tip read as markup would load the endless picture);
    # the screen kept as SHOT.
    #     rest_on ID X Y WHAT SHOT
    rest_on() {
        local x y what=$4 shot=$5 base now tip
        read -r x y _ _ < <("$xwindow" geometry "$1")
        x=$((x + $2)) y=$((y + $3))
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
        shot "$shot"
        tip=$("$xwindow" tip 1) || fail "no tool tip over $what"
        echo "resting on $what: $base kB, then $(rss_kb) kB; tip at $tip"
        xdotool mousemove 5 790
        sleep 0.5
    }
    if [ "$mode" = course ]; then
        # Courses > Download Course, the course searched by a word of its name.
        menu Courses Down Down Return
        await search "Download Course Details" "no Download Course dialog"
        shot course-search.png
        click "$search" 200 55
        xdotool key ctrl+a
        xdotool type --delay 10 "Castle Mark"
        xdotool key Return
        sleep 2
        shot course-found.png
        rest_on "$search" 100 133 "the found course's name" course-tip.png
        key_closes Escape "Download Course Details" "Escape did not close Download Course"
        running "the program ended while the course was hovered" "$program"
        close_program
        exit 0
    fi
    # The diary on 2 March 2021: the markup-named player's practice card is
    # its second entry.
    diary_march_2021
    rest_on "$main" 535 400 "the diary entry" markup-diary-tip.png
    # View > Players: the player is the fourth row.
    menu View Down Return
    await view "Players View" "no players view"
    rest_on "$view" 100 143 "the players view's name" markup-players-view-tip.png
    key_closes Escape "Players View" "Escape did not close the players view"
    # Practice Cards > New: the player chosen in the Player box.
    menu "Practice Cards" Down Return
    await card "Add Practice Card" "no practice card dialog"
    # The box's list in the players view's order: the fourth.
    click "$card" 420 211 0.5
    xdotool key Down Down Down Return
    sleep 0.5
    xdotool mousemove 5 790
    sleep 0.3
    rest_on "$card" 420 211 "the Player box" markup-practice-card-tip.png
    key_closes Escape "Add Practice Card" "Escape did not close the practice card dialog"
    running "the program ended while names were hovered" "$program"
    # Website > Upload Website to a web account nobody listens for: once the
    # upload's window reports the failure, the log holds its cause while the
    # program runs.
    menu Website Down Down Return
    await upload "Create Website" "no Create Website dialog"
    for field in "80 127.0.0.1:1" "105 nobody" "130 not-a-password"; do
        click "$upload" 215 "${field%% *}"
        xdotool key ctrl+a
        xdotool type --delay 10 "${field#* }"
    done
    click "$upload" 124 183
    await - "Web Upload Progress" "no upload progress window" 1
    shot markup-upload-failed.png
    running "the program ended with the failed upload" "$program"
    grep -q "The web account connection failed:" "$work/install/Logs/errorlog.txt" \
        || fail "the log does not hold the failed connection while the program runs"
    grep -q "not-a-password" "$work/install/Logs/errorlog.txt" && fail "the password reached the log"
    xdotool key Escape
    sleep 0.7
    "$xwindow" find "Web Upload Progress" 1 > /dev/null && xdotool key Escape && sleep 0.7
    "$xwindow" find "Create Website" 1 > /dev/null && xdotool key Escape && sleep 0.7
    shot markup-upload-closed.png
    close_program
    exit 0
fi

# The tree's pop-up menu on "Players (7)" (the row below the file's), closed
# again without choosing.
popup 100 128
shot main-window-tree-popup.png
xdotool key Escape
sleep 0.3
# The players opened, and the diary moved back month by month to March 2021
# (the society's first rounds), its 2nd chosen.
click "$main" 40 128
diary_march_2021
shot main-window-diary.png
running "the program ended while its tree and diary were used"

# "View Player" from the first player's pop-up menu, then help by F1 while the
# dialog is open: the help window stands beside the dialog where the screen
# has room for a page, and takes its close box while the dialog waits.
popup 120 146 Down Return
await dialog "Player Details" "no player details dialog" 0.5
help=$(help_beside "$dialog" help-beside-dialog.png) || exit 1
box_closes "$help" "Fairvale Help" "the help window did not close while the dialog was open"
present "Player Details" "the dialog went with the help window"
box_closes "$dialog" "Player Details" "the player details dialog did not close"
running "the program ended while help was shown"

# Competitions > Administer > Stroke Play/Stableford Competition, the second
# competition chosen (its last round open, one card still to enter), "Add
# Card": a click before a score's "6" and a typed 4 give 4; Return in a score
# field presses no button (no help window, the dialog stays); Escape is
# "Cancel", and adds no card: "Add Card" still opens the dialog for the same
# player, which it would not once that round's last card was in.
menu Competitions Down Down Down Down Right Return
await admin "Administer Competition" "no competition administration dialog" 0.5
read -r _ ay _ ah < <("$xwindow" geometry "$admin")
# Help beside the wide dialog, in the room the screen has there; a click on
# the main window (below the dialog) leaves it above the main window, a
# tool window of its own.
help=$(help_beside "$admin" help-beside-administer-competition.png) || exit 1
read -r hx hy hw hh < <("$xwindow" geometry "$help")
[ $((wy + wh - 10)) -gt $((ay + ah)) ] || fail "the administration dialog leaves no main window below it"
click "$main" 10 $((wh - 10)) 0.7
shot help-after-main-window-click.png
present "Fairvale Help" "a click on the main window closed the help window"
"$xwindow" above "$help" "$main" || fail "a click on the main window put it above the help window"
box_closes "$help" "Fairvale Help" "the help window did not close"
present "Administer Competition" "the administration dialog went with the help window"
second_competition_add_card "$admin"
# The score cells of holes 2 and 3.
score_card_keys "Add Competition Card" 189 362 199 378 competition-card-return.png
click "$admin" 71 536
await - "Add Competition Card" "Escape in the competition card dialog added the card" 0.5
key_closes Escape "Add Competition Card" "Escape did not close the competition card dialog"
key_closes Escape "Administer Competition" "Escape did not close the administration dialog"
running "the program ended while a competition card was keyed in"

# A narrower dialog after the wide one: the player's details again, the help
# window as wide as the room beside them, not as narrow as it was.
popup 120 146 Down Return
await dialog "Player Details" "no player details dialog the second time" 0.5
help=$(help_beside "$dialog" help-beside-narrow-dialog-after.png) || exit 1
read -r _ _ nw _ < <("$xwindow" geometry "$help")
[ "$nw" -gt "$hw" ] || fail "after the wide dialog the help window stayed $nw wide beside a narrower one"
close_window "$help"
box_closes "$dialog" "Player Details" "the player details dialog did not close"

# Practice Cards > New: Return in a score field presses no
# button (no help window, no message, the dialog stays), Escape is "Cancel";
# a click before a score's "0" and a typed 4 give 4, read back through the
# clipboard.
menu "Practice Cards" Down Return
# The score cells of holes 1 and 2.
score_card_keys "Add Practice Card" 187 295 212 311 practice-card-return.png
running "the program ended while a card was keyed in"

# View > View Competitions, "Competition 2" (three rounds) viewed in its
# "Competition View": Tab runs
# Overall, Round 1, 2, 3, then Print and Help in the banner. Space on Round
# 1 (one Tab) opens nothing; three Tabs on, Print opens the print options.
# Back from Print, two Shift+Tabs reach Round 2 (Space opens nothing), three
# more Help.
menu View Down Down Down Return
await list "View Competitions" "no competitions list" 0.5
# The fourth row of 18 pixels below the heading.
click "$list" 60 142 0.3
click "$list" 363 502
await view "Competition View" "no competition view"
xdotool key Tab space
absent "Competition Print Options" "one Tab from Overall reached Print, not Round 1"
absent "Fairvale Help" "one Tab from Overall reached Help, not Round 1" 0
shot competition-view-round-1.png
xdotool key Tab Tab Tab space
await - "Competition Print Options" "Tab from Round 1 past Rounds 2 and 3 did not reach Print" 0.5
key_closes Escape "Competition Print Options" "Escape did not close the print options"
xdotool key shift+Tab shift+Tab space
absent "Fairvale Help" "two Shift+Tabs from Print reached Help, not Round 2"
shot competition-view-round-2.png
xdotool key shift+Tab shift+Tab shift+Tab space
await help "Fairvale Help" "Shift+Tab from Round 2 past Round 1 and Overall did not reach Help" 0.5
close_window "$help"
box_closes "$view" "Competition View" "the competition view did not close"
box_closes "$list" "View Competitions" "the competitions list did not close"

# New Course Card from the first course's pop-up menu (Courses opened),
# blank: Tab runs from Card Name through SSS, Colour and every hole's Inc,
# par, yards and SI to Add (75 steps), where Space is refused for the empty
# name; Shift+Tab runs the whole order back (78 steps) to Add again; Escape
# is "Cancel".
click "$main" 40 272 0.5
popup 120 290 Down Down Down Down Return
await card "New Course Card" "no New Course Card dialog"
shot new-course-card.png
xdotool key --delay 15 $(printf 'Tab %.0s' $(seq 1 75)) space
await - "Card Name is not valid" "75 Tabs from Card Name did not reach Add" 0.5 10
key_closes Escape "Card Name is not valid" "Escape did not close the refusal"
xdotool key --delay 15 $(printf 'shift+Tab %.0s' $(seq 1 78)) space
await - "Card Name is not valid" "78 Shift+Tabs from Add did not come round to Add" 0.5 10
xdotool key Escape
sleep 0.7
key_closes Escape "New Course Card" "Escape did not close New Course Card"

# New Player from the players' pop-up menu: the surname typed, then the first
# name, and Return there adds the player (no message, the dialog closes).
popup 100 128 Down Return
await newplayer "New Player" "no New Player dialog" 0.5
click "$newplayer" 179 227 0.3
xdotool type --delay 30 "Zimmer"
click "$newplayer" 179 205 0.3
xdotool type --delay 30 "Zed"
shot new-player-typed.png
xdotool key Return
absent "New Player" "Return in the first name did not add the player" 1
running "the program ended while a player was added"

# File > Save As ... onto a named pipe: Return keeps it ("File Exists" preselects
# Cancel); told to replace it (Shift+Tab to OK, Space), the save is refused at
# once with a message, and the pipe stays.
pipe="$work/home/club.glf"
mkfifo "$pipe" || fail "cannot make a named pipe"
save_as_pipe() {
    menu File Down Down Down Down Return
    await - "Save" "Save As opened no chooser" 0.5
    xdotool type --delay 10 "$pipe"
    xdotool key Return
    await - "File Exists" "no question before replacing the pipe" 0.5
}
save_as_pipe
key_closes Return "File Exists" "Return did not answer the replace question"
absent "File Not Saved" "Return on the replace question wrote" 0
save_as_pipe
shot save-as-pipe-question.png
xdotool key shift+Tab space
await - "File Not Saved" "Save As onto a pipe gave no message at once" 0.5 5
shot save-as-pipe-refused.png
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
menu File Down Down Down Return
await - "File Changed" "Save did not ask before replacing the relinked file" 0.5
shot save-relinked-question.png
xdotool key shift+Tab space
absent "File Not Saved" "the relinked file was not saved" 1.5
cmp -s "$other" "$work/other-before.glf" || fail "the save wrote into the other society"
[ -f "$society" ] && [ ! -L "$society" ] || fail "the society's name is not a plain file of its own"
cmp -s "$society" "$other" && fail "the society's file holds the other society"
[ -s "$society" ] || fail "the society's file is empty"

# The facts the reference classes read in the saved society.
facts() { "$java" -cp "$jar" golf.SocietyFacts "$1" || fail "the reference classes cannot read $1"; }

# File > Save; SHOT keeps the screen after it.
#     save_file SHOT
save_file() {
    menu File Down Down Down Return
    sleep 1.5
    shot "$1"
}

# Courses > Course > Amend: "Ashby" renamed "Ashby Park GC"; Find Cards with
# that course finds its cards (the first opens), and the saved file's cards
# carry the new name.
menu Courses Down Right Down Return
await dialog "Amend Golf Course" "no course amend dialog"
click "$dialog" 194 80 0.7
click "$dialog" 138 82 0.7
click "$dialog" 257 153
xdotool key ctrl+a
xdotool type --delay 30 "Ashby Park GC"
xdotool key Tab
sleep 0.3
click "$dialog" 246 468
absent "Amend Golf Course" "the course amend dialog stayed" 1
menu View Down Down Down Down Return
await search "Find Cards" "no card search"
# Course: the first course after "All", then "Find".
click "$search" 125 518 0.7
xdotool key Down Return
sleep 0.5
click "$search" 124 603 0.7
shot find-cards-renamed-course.png
click "$search" 300 88 0.3
click "$search" 598 623
await - "Golf Card" "Find Cards found no card of the renamed course"
shot find-cards-renamed-course-card.png
xdotool key Escape
sleep 0.7
key_closes Escape "Find Cards" "Escape did not close the card search"
save_file renamed-course-saved.png
facts "$society" > "$work/renamed.txt"
grep -q "^card Ashby Park GC | " "$work/renamed.txt" || fail "no saved card carries the new course name"
grep -q "^card Ashby | " "$work/renamed.txt" && fail "a saved card kept the old course name"

# A society whose last player, Gus Gore, played only a complete competition:
# Players > Delete refuses Ann Archer, naming her open competitions, and
# deletes Gus; his card stays in "Competition 0" under his name.
finished="$work/home/Finished Society.glf"
"$java" -cp "$jar" golf.SocietyWriter finished "$finished" || fail "the reference classes wrote no society"
open_society "$finished" "the finished society did not open"
menu Players Down Down Down Return
await dialog "Delete Player" "no player delete dialog"
click "$dialog" 122 534
await - "Player Cannot Be Deleted" "a player of open competitions was not refused" 0.5
shot player-delete-refused.png
key_closes Return "Player Cannot Be Deleted" "Return did not close the refusal"
click "$dialog" 188 80 0.5
xdotool key End Return
sleep 0.5
shot player-delete-finished.png
click "$dialog" 122 534
absent "Player Cannot Be Deleted" "the player of a complete competition was refused" 1
absent "Delete Player" "the player delete dialog stayed" 0
menu Competitions Down Down Down Down Right Return
await admin "Administer Competition" "no competition administration dialog" 1
shot player-deleted-results.png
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
menu Competitions Down Down Right Return
await dialog "Amend Competition" "no competition amend dialog"
click "$dialog" 254 119 0.5
click "$dialog" 160 167 0.3
click "$dialog" 329 433
await - "Round Has Score Cards" "a round with cards was deleted unasked" 0.5
shot round-delete-question.png
key_closes Return "Round Has Score Cards" "Return did not answer the question"
click "$dialog" 329 433
await - "Round Has Score Cards" "Return deleted the round" 0.5
key_closes "shift+Tab space" "Round Has Score Cards" "Space on OK did not answer the question"
shot round-deleted.png
click "$dialog" 329 433
"$xwindow" find "Round Has Score Cards" 2 > /dev/null && fail "the round stayed after OK"
click "$dialog" 224 490
absent "Amend Competition" "the competition amend dialog stayed" 1
running "the program ended while records were edited"

close_program
