#!/bin/sh
# run-on-small-disk.sh PROGRAM [ARGS...]
# Runs PROGRAM with DEYROUTE_SMALL_DISK naming an empty 64 KiB tmpfs of its own, mounted in
# a private mount namespace: nobody else sees it and it is gone when PROGRAM ends. An
# ordinary user gets the namespace through a user namespace of its own. Exits 77, which
# CTest counts as skipped, where namespaces are not available.
if [ "$(id -u)" = 0 ]; then
    namespace="unshare --mount --propagation private"
else
    namespace="unshare --user --map-root-user --mount --propagation private"
fi
$namespace true 2>/dev/null || { echo "skipped: no mount namespace here"; exit 77; }

disk=$(mktemp -d) || exit 1
trap 'rmdir "$disk"' EXIT
$namespace sh -c '
    mount -t tmpfs -o size=64k deyroute-small-disk "$0" || { echo "skipped: cannot mount a tmpfs"; exit 77; }
    DEYROUTE_SMALL_DISK="$0" "$@"' "$disk" "$@"
