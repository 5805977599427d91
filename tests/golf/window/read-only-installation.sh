#!/bin/sh
# read-only-installation.sh STAGE-FOLDER TEST-PROGRAM
# Runs TEST-PROGRAM over a copy of the staged help collection in an
# installation folder mounted read-only (in a mount namespace of its own),
# with a writable user data folder: FV_READ_ONLY_INSTALLATION and
# XDG_DATA_HOME name them.
set -eu
stage=$1
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/install/FairvaleHelp" "$work/install/Config" "$work/data"
cp "$stage/FairvaleHelp/Fairvale.qhc" "$stage/FairvaleHelp/Fairvale.qch" "$work/install/FairvaleHelp/"
# shellcheck disable=SC2016
unshare -rm sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" &&
    FV_READ_ONLY_INSTALLATION="$1" XDG_DATA_HOME="$2" "$3"' sh "$work/install" "$work/data" "$program"
