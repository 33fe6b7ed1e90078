#!/bin/sh
# Mounts (or unmounts) a small file system for the UI tests of a full disk: a 1 MB tmpfs, or a
# loop-mounted ext2 image of that size where tmpfs cannot be mounted. A mount that is not
# permitted is no failure: the tests that need it find no marker file in the directory and skip.
#   small_disk.sh mount|unmount <directory>
set -u
action=$1
dir=$2
image="$dir.img"
marker="$dir/.small-disk"

unmount() {
  if mountpoint -q "$dir" 2>/dev/null; then umount "$dir" || exit 1; fi
  rm -f "$image"
}

case "$action" in
mount)
  unmount
  mkdir -p "$dir" || exit 1
  if mount -t tmpfs -o size=1m,mode=0777 tintara-small-disk "$dir" 2>/tmp/small-disk-$$.err; then
    kind=tmpfs
  elif truncate -s 1M "$image" && mkfs.ext2 -q -F -m 0 "$image" >/dev/null 2>&1 &&
    mount -o loop "$image" "$dir" 2>>/tmp/small-disk-$$.err; then
    kind=loop-ext2
  else
    echo "no small file system mounted at $dir: $(cat /tmp/small-disk-$$.err)"
    rm -f "/tmp/small-disk-$$.err" "$image"
    exit 0
  fi
  rm -f "/tmp/small-disk-$$.err"
  chmod 0777 "$dir"
  echo "$kind" >"$marker"
  echo "mounted a 1 MB $kind at $dir"
  ;;
unmount)
  unmount
  rmdir "$dir" 2>/dev/null
  exit 0
  ;;
*)
  echo "usage: $0 mount|unmount <directory>" >&2
  exit 2
  ;;
esac
