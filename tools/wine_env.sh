#!/usr/bin/env bash
# The Wine the Windows build's tests run under, kept inside a build tree so that it
# never touches ~/.wine and a clean clone stays clean.
#
#   tools/wine_env.sh DIR setup             locales and prefix in DIR (quick when there)
#   tools/wine_env.sh DIR run PROGRAM ARG…  runs a Windows program there, its exit status kept
#   tools/wine_env.sh DIR start             a wineserver and its session, ready for a run of
#                                           tests; it ends itself a while after the last
#                                           program (QUORLIN_WINE_LINGER seconds, 30); and an
#                                           Xvfb of its own that every later run draws on
#   tools/wine_env.sh DIR stop              ends the prefix's wineserver and its Xvfb
#
# QUORLIN_WINE_LANG picks the locale the program sees (zh_CN.UTF-8 unless told).
set -euo pipefail

usage() {
    echo "usage: $0 DIR setup | DIR run PROGRAM [ARG...] | DIR start | DIR stop" >&2
    exit 2
}
[ $# -ge 2 ] || usage
mkdir -p "$1"
dir=$(cd "$1" && pwd)
action=$2
shift 2

locales=(zh_CN en_US)
export WINEPREFIX="$dir/prefix"
export WINEARCH=win64
export LOCPATH="$dir/locale"
# Mono and Gecko would each ask to be downloaded; nothing here needs them. The menu
# builder would copy every Start-menu shortcut an installer makes into the desktop's
# menus, outside the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEDEBUG="${WINEDEBUG:--all}"

# glibc has no zh_CN locale compiled on a bare Debian, and Wine takes the Windows
# locale from it: without one the Chinese program would run under a Western locale.
make_locales() {
    mkdir -p "$LOCPATH"
    local name
    for name in "${locales[@]}"; do
        if [ ! -e "$LOCPATH/$name.UTF-8/LC_CTYPE" ]; then
            rm -rf "$LOCPATH/$name.UTF-8.new"
            localedef -i "$name" -f UTF-8 "$LOCPATH/$name.UTF-8.new"
            rm -rf "$LOCPATH/$name.UTF-8"
            mv "$LOCPATH/$name.UTF-8.new" "$LOCPATH/$name.UTF-8"
        fi
    done
}

# Named anew whenever the prefix's set-up changes, so that an older prefix is made again.
ready_mark=.quorlin-ready-3
# The Song face of fonts-arphic-uming, by the name Wine knows it under.
song_face="AR PL UMing CN"

make_prefix() {
    [ -e "$WINEPREFIX/$ready_mark" ] && return 0
    rm -rf "$WINEPREFIX"
    LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 timeout 300 wineboot -i >/dev/null 2>&1
    # With no window manager a managed window makes every program wait at exit.
    timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    # Marlett draws the title bar's buttons and the menus' marks: without it they are the
    # letters that stand for them. Wine as Debian builds it does not find its own fonts in
    # its data folder, so the prefix gets it where Windows keeps its fonts.
    cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    # A Chinese Windows has SimSun, the dialogs' "宋体", whatever the user's locale: here
    # it is the Song face Debian brings, registered for every locale rather than found
    # only through the Chinese locale's fallback.
    local face
    for face in 宋体 SimSun; do
        LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 timeout 60 wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
            /v "$face" /d "$song_face" /f >/dev/null 2>&1
    done
    # The registry reaches the disk only when the server goes.
    timeout 120 wineserver -w
    touch "$WINEPREFIX/$ready_mark"
}

# The X display the windows of the programs go to: a private Xvfb, so that tests
# need no desktop and never show up on one.
xvfb_alive() {
    [ -s "$dir/xvfb.pid" ] && [ -s "$dir/xvfb.display" ] && kill -0 "$(cat "$dir/xvfb.pid")" 2>/dev/null
}

use_display() {
    if xvfb_alive; then
        export DISPLAY=":$(cat "$dir/xvfb.display")"
    fi
}

start_xvfb() {
    xvfb_alive && return 0
    rm -f "$dir/xvfb.pid" "$dir/xvfb.display"
    # Xvfb names the display it took on descriptor 3 once it listens.
    setsid Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$dir/xvfb.display" \
        >/dev/null 2>&1 </dev/null &
    echo $! >"$dir/xvfb.pid"
    local waited=0
    until [ -s "$dir/xvfb.display" ]; do
        if [ "$waited" -ge 100 ] || ! kill -0 "$(cat "$dir/xvfb.pid")" 2>/dev/null; then
            echo "$0: Xvfb did not start" >&2
            stop_xvfb
            exit 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
}

stop_xvfb() {
    if [ -s "$dir/xvfb.pid" ]; then
        local pid
        pid=$(cat "$dir/xvfb.pid")
        kill "$pid" 2>/dev/null || true
        local waited=0
        while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 50 ]; do
            sleep 0.1
            waited=$((waited + 1))
        done
        kill -9 "$pid" 2>/dev/null || true
    fi
    rm -f "$dir/xvfb.pid" "$dir/xvfb.display"
}

setup() {
    # ctest runs tests side by side; one of them builds, the others wait for it.
    exec 9>"$dir/.lock"
    flock -w 300 9 || {
        echo "$0: $dir is still being set up by another process" >&2
        exit 1
    }
    make_locales
    make_prefix
    exec 9>&-
}

case "$action" in
    setup)
        setup
        ;;
    run)
        [ $# -ge 1 ] || usage
        setup
        use_display
        export LANG="${QUORLIN_WINE_LANG:-zh_CN.UTF-8}"
        export LC_ALL="$LANG"
        exec wine "$@"
        ;;
    start)
        setup
        start_xvfb
        use_display
        # A session takes seconds to come up, longer than ctest gives a test program to
        # list its tests; a server already running keeps its own linger.
        wineserver -p"${QUORLIN_WINE_LINGER:-30}" 2>/dev/null || true
        LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 timeout 120 wine cmd /c exit 0
        ;;
    stop)
        if [ -d "$WINEPREFIX" ]; then
            wineserver -k 2>/dev/null || true
            timeout 30 wineserver -w 2>/dev/null || true
        fi
        stop_xvfb
        ;;
    *)
        usage
        ;;
esac
