#!/bin/sh
# Paints the help pages' pictures with the screen gallery under a fixed clock
# and with the society files in a fixed folder, so that every run paints the
# same pixels; one run on the machine at a time, as the folder is shared.
#     help-pictures.sh GALLERY STAGE-DIR OUT-DIR ITEM...
set -eu
gallery=$1 stage=$2 out=$3
shift 3
files=/tmp/fairvale-help
exec 9> /tmp/fairvale-help.lock
flock 9
rm -rf "$files"
mkdir -p "$files"
# The sanitizer's allocator reads the clock while it allocates unless its
# release of memory to the system is off; through the clock's stand-in that
# allocates on its first call, that read waits for itself for ever.
QT_QPA_PLATFORM=offscreen TZ=UTC LANG=C.UTF-8 FAKETIME_DONT_FAKE_MONOTONIC=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:allocator_release_to_os_interval_ms=-1" faketime -f '@2026-12-01 10:00:00' "$gallery" --files-in "$files" "$out" "$stage" "$@"
