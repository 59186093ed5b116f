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
# the shortcuts, the registry keys, the uninstaller's folder under Temp. The program sits in
# the install folder beside Uninstall.exe; the installer carries the program's version
# record, names its window as the language file does and names the program at its foot. The prefix's wineserver and Xvfb are ended afterwards,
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

echo "== the version records of $exe and the installer"
# Each as "key=value" lines: the fixed file and product versions, the translation, then the
# strings. The installer's must be the program's but for the two that describe its file.
version_record() {
    python3 - "$1" <<'EOF_PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
pe = struct.unpack_from("<I", data, 0x3C)[0]
sections = struct.unpack_from("<H", data, pe + 6)[0]
optional = struct.unpack_from("<H", data, pe + 20)[0]
table = pe + 24 + optional
rva = {}
for i in range(sections):
    name, _, vaddr, _, raw = struct.unpack_from("<8sIIII", data, table + 40 * i)
    rva[name.rstrip(b"\0")] = (vaddr, raw)
base_rva, base = rva[b".rsrc"]
def entries(at):
    named, ids = struct.unpack_from("<HH", data, base + at + 12)
    for i in range(named + ids):
        key, target = struct.unpack_from("<II", data, base + at + 16 + 8 * i)
        yield key, target
def first(at):
    return next(entries(at))[1] & 0x7FFFFFFF
types = dict(entries(0))
if 16 not in types:
    sys.exit("no version record")
entry = first(first(types[16] & 0x7FFFFFFF))
where, size = struct.unpack_from("<II", data, base + entry)
record = data[where - base_rva + base:where - base_rva + base + size]
def block(at):
    length, value_length, kind = struct.unpack_from("<HHH", record, at)
    end = record.index(b"\0\0", at + 6)
    end += (end - at) % 2
    key = record[at + 6:end].decode("utf-16-le")
    value = (end + 2 + 3) & ~3
    size = value_length * 2 if kind == 1 else value_length
    children = (value + size + 3) & ~3
    return key, record[value:value + size], children, at + length
def walk(at, stop):
    while at < stop:
        key, value, children, end = block(at)
        yield key, value, children, end
        at = (end + 3) & ~3
key, fixed, children, end = block(0)
numbers = struct.unpack_from("<13I", fixed)
print("FixedFileVersion=%d.%d.%d.%d" % (numbers[2] >> 16, numbers[2] & 0xFFFF, numbers[3] >> 16, numbers[3] & 0xFFFF))
print("FixedProductVersion=%d.%d.%d.%d" % (numbers[4] >> 16, numbers[4] & 0xFFFF, numbers[5] >> 16, numbers[5] & 0xFFFF))
for key, value, inner, stop in walk(children, end):
    if key == "VarFileInfo":
        for _, translation, _, _ in walk(inner, stop):
            print("Translation=%04X%04X" % struct.unpack_from("<HH", translation))
    elif key == "StringFileInfo":
        for _, _, strings, table_end in walk(inner, stop):
            for name, text, _, _ in walk(strings, table_end):
                print("%s=%s" % (name, text.decode("utf-16-le").rstrip("\0")))
EOF_PY
}
program_record=$(version_record "$work/portable/$exe") || fail "$exe has no version record"
setup_record=$(version_record "$setup") || fail "$setup has no version record"
expected_record=$(sed -e "s|^FileDescription=.*|FileDescription=$product 安装程序|" \
    -e "s|^OriginalFilename=.*|OriginalFilename=$(basename "$setup")|" <<<"$program_record")
[ "$setup_record" = "$expected_record" ] || {
    diff <(echo "$expected_record") <(echo "$setup_record") >&2
    fail "the installer's version record is not the program's"
}
grep -qxF "FixedProductVersion=$version" <<<"$setup_record" ||
    fail "the installer's version record is not of version $version"

# NSIS writes the foot of the window into the installer compressed; the script CPack made
# is where it can be read.
grep -qxF "  BrandingText \"$product $version\"" "$build/_CPack_Packages/win64/NSIS/project.nsi" ||
    fail "the installer's foot does not name $product $version"

echo "== $setup, its window's title on the first two pages"
start_program "$work" "$setup"
installer_title() {
    local found
    found=$(DISPLAY=$display xdotool search --onlyvisible --name "^$product" 2>/dev/null | head -n1) &&
        [ -n "$found" ] && echo "$found" >"$work/window" &&
        [ "$(DISPLAY=$display xdotool getwindowname "$found")" = "$1" ]
}
wait_until 60 "the installer's welcome page titled \"$product 安装\"" installer_title "$product 安装"
DISPLAY=$display xdotool windowfocus --sync "$(cat "$work/window")" key --clearmodifiers Return
# The folder page: MUI's page caption would add a space to the title here.
sleep 1
wait_until 20 "the installer's folder page titled \"$product 安装\"" installer_title "$product 安装"
# Escape asks whether to leave; the box's default answer is yes.
DISPLAY=$display xdotool windowfocus --sync "$(cat "$work/window")" key --clearmodifiers Escape
sleep 1
DISPLAY=$display xdotool key --clearmodifiers Return
installer_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_until 20 "the installer to end on Escape" installer_ended
program_pid=
[ ! -e "$folder" ] || fail "the installer, cancelled, left $folder"

echo "== $setup /S"
timeout 120 ./tools/wine_env.sh "$wine_dir" run "$setup" /S || fail "the installer failed"
installed=$(ls -A "$folder" | LC_ALL=C sort | tr '\n' ' ')
[ "$installed" = "$exe Uninstall.exe " ] || fail "$folder holds $installed, not $exe and Uninstall.exe"
[ ! -e "$program_files (x86)/$name" ] || fail "installed under the 32-bit Program Files"
cmp "$folder/$exe" "$work/portable/$exe" || fail "the installed $exe is not the zip's"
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
expect_value DisplayIcon "C:\\Program Files\\$name\\$exe"
expect_value UninstallString "\"C:\\Program Files\\$name\\Uninstall.exe\""
expect_value InstallLocation "C:\\Program Files\\$name"
# In KiB, of what the folder holds, as NSIS counts it: whole KiB of the bytes.
bytes=$(($(stat -c %s "$folder/$exe") + $(stat -c %s "$folder/Uninstall.exe")))
estimated=$(awk '$1 == "EstimatedSize" && $2 == "REG_DWORD" { print $3 }' <<<"$values")
[ -n "$estimated" ] || fail "the Uninstall key has no EstimatedSize (REG_DWORD)"
[ $((estimated)) -eq $((bytes / 1024)) ] ||
    fail "the Uninstall key's EstimatedSize is $((estimated)) KiB, not $((bytes / 1024))"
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
[ "$target" = "C:\\Program Files\\$name\\$exe" ] || fail "the shortcut points to $target"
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
# NSIS asks for its folder to go before the copy in it; the uninstaller asks once more, so
# that neither stays.
find "$WINEPREFIX/drive_c/users" -path '*/Temp/~nsu*' >"$work/left" 2>/dev/null || true
[ ! -s "$work/left" ] || fail "the uninstaller left its copy or its folder behind: $(cat "$work/left")"
echo "The zip holds the program and its read-me; the installer installs the program beside its uninstaller, starts it from its shortcut and uninstalls cleanly."
