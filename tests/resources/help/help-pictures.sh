#!/bin/sh
# Paints the help pages' pictures with the screen gallery (which fixes its
# own clock) with the society files in a fixed folder, so that every run
# paints the same pixels; one run on the machine at a time, as the folder is
# shared.
#     help-pictures.sh GALLERY STAGE-DIR OUT-DIR ITEM...
set -eu
gallery=$1 stage=$2 out=$3
shift 3
files=/tmp/fairvale-help
exec 9> /tmp/fairvale-help.lock
flock 9
rm -rf "$files"
mkdir -p "$files"
QT_QPA_PLATFORM=offscreen TZ=UTC LANG=C.UTF-8 "$gallery" --files-in "$files" "$out" "$stage" "$@"
