#!/usr/bin/env bash
# Installs the Debian package on this machine with apt-get, starts Quorlin
# the way the desktop does, with its desktop entry's command, closes it, and
# removes the package again, checking that nothing of it is left:
#
#   tools/check_package.sh [package.deb]   (default: what build_package.sh made)
#
# It changes the machine's installed packages, so the test command runs it
# only when QUORLIN_CHECK_PACKAGE=1. A quorlin package installed already is
# left alone, and the check refuses to run.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install_dependencies.sh all

deb=$(realpath "${1:-out/package/package/quorlin_1.0.0.1_amd64.deb}")
if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
installed() { dpkg-query -W -f='${Status}' quorlin 2>/dev/null | grep -q 'ok installed$'; }
if installed; then
    echo "check_package: quorlin is installed already; not touching it" >&2
    exit 1
fi

work=$(mktemp -d)
xvfb_pid=
program_pid=
we_installed=
cleanup() {
    [ -n "$program_pid" ] && kill -KILL "$program_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    if [ -n "$we_installed" ] && installed; then
        "${as_root[@]}" apt-get remove -y -q quorlin >/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Bounded polling: wait_until <seconds> <what> <command...>
wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "check_package: timed out waiting for $what" >&2
            return 1
        fi
        sleep 0.1
    done
}

echo "== apt-get install $deb"
we_installed=1
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q "$deb"
for file in /usr/bin/quorlin /usr/share/applications/quorlin.desktop \
    /usr/share/icons/hicolor/32x32/apps/quorlin.png /usr/share/man/man1/quorlin.1.gz \
    /usr/share/doc/quorlin/copyright /usr/share/doc/quorlin/changelog.gz; do
    [ -f "$file" ] || { echo "check_package: $file is missing" >&2; exit 1; }
done
ls /usr/share/metainfo/*.metainfo.xml | xargs grep -l '>quorlin.desktop<' >/dev/null

echo "== starting the desktop entry's command"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
wait_until 15 "Xvfb" test -s "$work/display"
display=:$(head -n1 "$work/display")
command=$(sed -n 's/^Exec=//p' /usr/share/applications/quorlin.desktop)
# A clean environment and an empty folder, as a desktop would start it.
(cd "$work" && exec env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work" \
    DISPLAY="$display" LANG=C.UTF-8 $command) >"$work/program.log" 2>&1 &
program_pid=$!
find_window() { DISPLAY=$display xdotool search --onlyvisible --name '^16进制与字符串的转化$' >"$work/window"; }
wait_until 20 "the main dialog" find_window
window=$(head -n1 "$work/window")
DISPLAY=$display xdotool windowfocus --sync "$window" key --clearmodifiers Escape
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_until 10 "the program to end on Escape" ended
status=0
wait "$program_pid" || status=$?
program_pid=
if [ "$status" -ne 0 ]; then
    cat "$work/program.log" >&2
    echo "check_package: the program ended with status $status" >&2
    exit 1
fi

echo "== apt-get remove quorlin"
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get remove -y -q quorlin
if installed || [ -e /usr/bin/quorlin ] || [ -e /usr/share/applications/quorlin.desktop ] ||
    [ -e /usr/share/doc/quorlin ]; then
    echo "check_package: the package left files behind" >&2
    exit 1
fi
echo "The package installs, starts from its desktop entry and removes cleanly."
