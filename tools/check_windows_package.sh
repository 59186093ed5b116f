#!/usr/bin/env bash
# Checks the two Windows packages tools/build_windows.sh leaves in its build tree, under
# the Wine prefix kept there:
#
#   tools/check_windows_package.sh [build-dir]     (default out/windows)
#
# The portable zip holds exactly Quorlin.exe and its read-me, and the program runs from the
# folder it is unpacked into without writing to it. The installer is run silently, the
# program started from its Start-menu shortcut's target and closed, and the uninstaller run
# silently; then nothing of ours may be left in the prefix: the folder under Program Files,
# the shortcuts, the registry keys. The prefix's wineserver and Xvfb are ended afterwards,
# passed or not, so no other Wine program may be using the prefix meanwhile.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install_dependencies.sh windows

repo=$(pwd)
build=$(realpath "${1:-out/windows}")
wine_dir=$build/wine
export WINEPREFIX=$wine_dir/prefix
# The Chinese session the program is written for; reg prints in its code page, 936.
export QUORLIN_WINE_LANG=zh_CN.UTF-8

fail() {
    echo "check_windows_package: $*" >&2
    exit 1
}

# Bounded polling: wait_until <seconds> <what> <command...>
wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "timed out waiting for $what"
        sleep 0.2
    done
}

# The names and the version, from the version record as the packages take them.
record=$(mktemp)
cat >"$record" <<'EOF'
include(res/version_record.cmake)
if(QUORLIN_COMPANY_NAME STREQUAL "")
    set(QUORLIN_COMPANY_NAME ${QUORLIN_INTERNAL_NAME})
endif()
foreach(name INTERNAL_NAME PRODUCT_NAME PRODUCT_VERSION COMPANY_NAME)
    message("${QUORLIN_${name}}")
endforeach()
EOF
mapfile -t names < <(cmake -P "$record" 2>&1)
rm -f "$record"
name=${names[0]} product=${names[1]} version=${names[2]} publisher=${names[3]}
exe=$name.exe
zip=$build/$name-$version-win64.zip
setup=$build/$name-$version-win64-setup.exe
[ -f "$zip" ] || fail "$zip is missing"
[ -f "$setup" ] || fail "$setup is missing"

work=$(mktemp -d "$build/check-package.XXXXXX")
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill -KILL "$program_pid" 2>/dev/null
    ./tools/wine_env.sh "$wine_dir" stop
    rm -rf "$work"
}
trap cleanup EXIT

echo "== $zip"
listing=$(unzip -Z1 "$zip" | LC_ALL=C sort | tr '\n' ' ')
[ "$listing" = "$exe README.txt " ] || fail "the zip holds $listing, not $exe and README.txt"
unzip -q "$zip" -d "$work/portable"
cmp -s "$work/portable/README.txt" packaging/windows/README.txt || fail "the zip's README.txt is not packaging/windows/README.txt"
# Notepad shows the Chinese only with the byte-order mark; every line ends in CR LF.
[ "$(head -c3 "$work/portable/README.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
    fail "README.txt has no UTF-8 byte-order mark"
line_feeds=$(tr -cd '\n' <"$work/portable/README.txt" | wc -c)
returns=$(tr -cd '\r' <"$work/portable/README.txt" | wc -c)
line_ends=$(grep -c $'\r$' "$work/portable/README.txt" || true)
if [ "$line_feeds" -eq 0 ] || [ "$line_feeds" -ne "$returns" ] || [ "$line_feeds" -ne "$line_ends" ]; then
    fail "README.txt has lines that do not end in CR LF"
fi

./tools/wine_env.sh "$wine_dir" start
display=:$(cat "$wine_dir/xvfb.display")
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\'$name
reg_text() { ./tools/wine_env.sh "$wine_dir" run reg "$@" 2>/dev/null | iconv -f GB18030 -t UTF-8 | tr -d '\r'; }
absent() { ! ./tools/wine_env.sh "$wine_dir" run reg query "$@" >/dev/null 2>&1; }
key_absent() { absent "$uninstall_key" "$@"; }

# Runs a Windows program in the background: start_program <folder> <program> <arg...>
start_program() {
    local folder=$1
    shift
    (cd "$folder" && exec "$repo/tools/wine_env.sh" "$wine_dir" run "$@") >"$work/program.log" 2>&1 &
    program_pid=$!
}

# The main dialog appears under its title, goes on Escape, and the program ends with 0.
check_program_runs() {
    find_window() {
        DISPLAY=$display xdotool search --onlyvisible --name '^16进制与字符串的转化$' >"$work/window"
    }
    wait_until 60 "the main dialog" find_window
    DISPLAY=$display xdotool windowfocus --sync "$(head -n1 "$work/window")" key --clearmodifiers Escape
    ended() { ! kill -0 "$program_pid" 2>/dev/null; }
    wait_until 20 "the program to end on Escape" ended
    local status=0
    wait "$program_pid" || status=$?
    program_pid=
    if [ "$status" -ne 0 ]; then
        cat "$work/program.log" >&2
        fail "the program ended with status $status"
    fi
}

echo "== the portable program, from the folder it was unpacked into"
start_program "$work/portable" "$work/portable/$exe"
check_program_runs
[ "$(ls -A "$work/portable" | LC_ALL=C sort | tr '\n' ' ')" = "$exe README.txt " ] ||
    fail "the portable program wrote into its folder"
absent "HKCU\\Software\\$name" || fail "the portable program wrote its settings to the registry"

program_files=$WINEPREFIX/drive_c/Program\ Files
folder=$program_files/$name
start_menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/$product
shortcut=$start_menu/$product.lnk
# What a run that failed half-way left, removed as a user would remove it.
if [ -e "$folder/Uninstall.exe" ]; then
    ./tools/wine_env.sh "$wine_dir" run "C:\\Program Files\\$name\\Uninstall.exe" /S
    wait_until 60 "an earlier installation to go" test ! -e "$folder"
fi

echo "== $setup /S"
timeout 120 ./tools/wine_env.sh "$wine_dir" run "$setup" /S || fail "the installer failed"
[ -f "$folder/bin/$exe" ] || fail "$folder/bin/$exe is missing"
[ ! -e "$program_files (x86)/$name" ] || fail "installed under the 32-bit Program Files"
cmp "$folder/bin/$exe" "$work/portable/$exe" || fail "the installed $exe is not the zip's"
[ -f "$shortcut" ] || fail "the Start-menu shortcut $shortcut is missing"

# "Apps and Features" reads the 64-bit view; nothing of ours is in the 32-bit one.
values=$(reg_text query "$uninstall_key" /reg:64) || fail "no Uninstall key in the 64-bit registry view"
expect_value() {
    grep -qxF "    $1    REG_SZ    $2" <<<"$values" || {
        echo "$values" >&2
        fail "the Uninstall key's $1 is not $2"
    }
}
expect_value DisplayName "$product"
expect_value DisplayVersion "$version"
expect_value Publisher "$publisher"
expect_value DisplayIcon "C:\\Program Files\\$name\\bin\\$exe"
expect_value UninstallString "\"C:\\Program Files\\$name\\Uninstall.exe\""
key_absent /reg:32 || fail "an Uninstall key in the 32-bit registry view"

echo "== the program, from the shortcut's target"
# The shell link's target and working folder: the LinkInfo's local path, and the
# counted UTF-16 strings after it.
mapfile -t link < <(python3 - "$shortcut" <<'EOF'
import struct, sys
data = open(sys.argv[1], "rb").read()
flags = struct.unpack_from("<I", data, 0x14)[0]
offset = 0x4C
if flags & 0x1:
    offset += 2 + struct.unpack_from("<H", data, offset)[0]
if not flags & 0x2:
    sys.exit("the shortcut has no local target")
info_size, _, _, _, base, _, suffix = struct.unpack_from("<7I", data, offset)
def ansi(at):
    return data[at:data.index(b"\0", at)].decode("gbk")
print(ansi(offset + base) + ansi(offset + suffix))
offset += info_size
strings = {}
for bit, key in ((0x4, "name"), (0x8, "relative"), (0x10, "folder"), (0x20, "arguments")):
    if flags & bit:
        count = struct.unpack_from("<H", data, offset)[0]
        strings[key] = data[offset + 2:offset + 2 + 2 * count].decode("utf-16-le")
        offset += 2 + 2 * count
print(strings.get("folder", ""))
print(strings.get("arguments", ""))
EOF
)
target=${link[0]} target_folder=${link[1]} arguments=${link[2]}
[ "$target" = "C:\\Program Files\\$name\\bin\\$exe" ] || fail "the shortcut points to $target"
[ -z "$arguments" ] || fail "the shortcut passes arguments: $arguments"
unix_folder=$(./tools/wine_env.sh "$wine_dir" run winepath -u "${target_folder:-C:\\}" 2>/dev/null | tr -d '\r')
start_program "$unix_folder" "$target"
check_program_runs

echo "== Uninstall.exe /S"
# The uninstaller runs from a copy of itself and returns at once.
./tools/wine_env.sh "$wine_dir" run "C:\\Program Files\\$name\\Uninstall.exe" /S
wait_until 60 "the program's folder to go" test ! -e "$folder"
wait_until 60 "the Start-menu folder to go" test ! -e "$start_menu"
wait_until 60 "the Uninstall key to go" key_absent /reg:64
wait_until 60 "the publisher's key to go" absent "HKLM\\Software\\$publisher" /reg:64
# The copy the uninstaller ran from can go only when Windows next starts, which it asks for
# as it ends; restarting the prefix is that start.
session_manager='HKLM\System\CurrentControlSet\Control\Session Manager'
pending() { ! absent "$session_manager" /v PendingFileRenameOperations; }
wait_until 60 "the uninstaller to end" pending
timeout 60 ./tools/wine_env.sh "$wine_dir" run wineboot -r || fail "the prefix did not restart"
# NSIS asks for its folder to go before the copy in it, so the emptied folder stays.
find "$WINEPREFIX/drive_c/users" -path '*/Temp/~nsu*' -type f >"$work/left" 2>/dev/null || true
[ ! -s "$work/left" ] || fail "the uninstaller left its copy behind: $(cat "$work/left")"
echo "The zip holds the program and its read-me; the installer installs, starts from its shortcut and uninstalls cleanly."
