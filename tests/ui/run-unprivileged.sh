#!/bin/sh
# run-unprivileged.sh PROGRAM [ARGS...]
# Runs PROGRAM as an ordinary user, so that file permissions apply to it (root passes
# them all). Exits 77, which CTest counts as skipped, when that cannot be arranged.
if [ "$(id -u)" != 0 ]; then
    exec "$@"
fi
as_nobody="setpriv --reuid=nobody --regid=nogroup --clear-groups"
command -v setpriv >/dev/null 2>&1 || exit 77
$as_nobody test -x "$1" 2>/dev/null || exit 77
exec $as_nobody env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME HOME=/tmp XDG_RUNTIME_DIR= "$@"
