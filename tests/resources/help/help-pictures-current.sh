#!/bin/sh
# The help pages' pictures kept in resources/help/pictures are what the
# screen gallery paints today.
#     help-pictures-current.sh GALLERY STAGE-DIR PICTURES-DIR COMPARE ITEM...
set -eu
gallery=$1 stage=$2 pictures=$3 compare=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sh "$(dirname "$0")/help-pictures.sh" "$gallery" "$stage" "$work" "$@"
# Edges a level apart come from the processor, not from a changed screen.
if ! python3 "$compare" --tolerance 2 "$pictures" "$work"; then
    echo "The help pictures differ from the screens: repaint them with" >&2
    echo "    make help-pictures" >&2
    echo "and commit resources/help/pictures." >&2
    exit 1
fi
