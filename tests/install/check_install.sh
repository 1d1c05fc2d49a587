#!/usr/bin/env bash
# The installation's checks, one CTest test per command (see
# CMakeLists.txt beside this file). "stage" installs the build under /usr
# into a temporary DESTDIR; the other commands look at that tree as a user,
# a desktop or a package tool would. Exit status 77 means the tool a check
# needs is missing, which CTest shows as skipped.
#
# Usage: check_install.sh COMMAND ARGS...; every command reads the
# variables BUILD_DIR, SOURCE_DIR, STAGE, APP_ID, VERSION, CMAKE and CPACK.
set -euo pipefail

: "${BUILD_DIR:?}" "${SOURCE_DIR:?}" "${STAGE:?}" "${APP_ID:?}" "${VERSION:?}" "${CMAKE:?}" "${CPACK:?}"
usr=$STAGE/usr
failures=0

# Scratch space and background processes of the check, gone at its end.
scratch=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup installs it)"; exit 77; }
  done
}

# Each tool the validation needs is installed by scripts/setup; a missing
# one fails the check rather than skipping it.
require() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed; run scripts/setup" >&2; exit 1; }
  done
}

expect_equal() {  # what, expected, actual
  [ "$2" == "$3" ] || fail "$1: expected [$2], got [$3]"
}

# The width and height of a PNG, from its header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

cmd_stage() {
  rm -rf "$STAGE"
  DESTDIR=$STAGE "$CMAKE" --install "$BUILD_DIR" --prefix /usr >/dev/null
}

cmd_files() {
  local expected=$1 actual
  actual=$(cd "$STAGE" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
  if ! diff -u "$expected" <(echo "$actual") >&2; then
    fail "the installed files differ from $expected (- expected, + installed)"
  fi
  local f
  for f in "$usr"/bin/*; do
    [ -x "$f" ] || fail "$f is not executable"
  done
  while IFS= read -r f; do
    fail "$f is executable or not readable by all"
  done < <(find "$usr/share" -type f \( -perm /111 -o ! -perm -444 \))
}

# Every PNG lies in the folder of its own size, and the scalable icon is
# the drawing itself.
cmd_icons() {
  local size file
  for size in 16 22 24 32 48 64 128 256; do
    file=$usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png
    [ -f "$file" ] || { fail "no icon $file"; continue; }
    expect_equal "size of $file" "${size}x${size}" "$(png_size "$file")"
  done
  cmp -s "$SOURCE_DIR/res/icons/tolvane.svg" "$usr/share/icons/hicolor/scalable/apps/$APP_ID.svg" ||
    fail "the scalable icon is not res/icons/tolvane.svg"
}

# The checked-in PNGs are what res/icons/render makes of the drawings now.
cmd_icons_current() {
  need rsvg-convert
  local fresh=$scratch/icons
  mkdir "$fresh"
  "$SOURCE_DIR/res/icons/render" "$fresh"
  local png
  for png in "$fresh"/*.png; do
    cmp -s "$png" "$SOURCE_DIR/res/icons/$(basename "$png")" ||
      fail "res/icons/$(basename "$png") differs from its drawing; run res/icons/render"
  done
  cmp -s "$fresh/tolvane.ico" "$SOURCE_DIR/res/icons/tolvane.ico" ||
    fail "res/icons/tolvane.ico differs from the PNGs; run res/icons/render"
}

entry_value() {  # key, desktop file: the value of the key in [Desktop Entry]
  sed -n "/^\[Desktop Entry\]/,/^\[/s/^$1=//p" "$2"
}

cmd_desktop_entry() {
  require desktop-file-validate
  local entry=$usr/share/applications/$APP_ID.desktop output
  [ -f "$entry" ] || { fail "no desktop entry $entry"; return; }
  output=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate failed"
  [ -z "$output" ] || fail "desktop-file-validate: $output"
  expect_equal Icon "$APP_ID" "$(entry_value Icon "$entry")"
  expect_equal Exec tolvane "$(entry_value Exec "$entry")"
  expect_equal GenericName "Date Calculator" "$(entry_value GenericName "$entry")"
  expect_equal Categories "Utility;Calculator;" "$(entry_value Categories "$entry")"
  [ -x "$usr/bin/$(entry_value Exec "$entry")" ] || fail "Exec names no installed program"
  [ -f "$usr/share/icons/hicolor/scalable/apps/$(entry_value Icon "$entry").svg" ] || fail "Icon names no installed icon"
  local keyword
  for keyword in date calendar weekday "business day" interval; do
    [[ ";$(entry_value Keywords "$entry")" == *";$keyword;"* ]] || fail "Keywords lack $keyword"
  done
}

# appstreamcli's only remarks may be the two on the application id's own
# form (an upper-case letter, a top-level domain it does not know), which
# the id was chosen with; a warning or an error of any kind fails.
cmd_metainfo() {
  require appstreamcli
  local metainfo=$usr/share/metainfo/$APP_ID.metainfo.xml output remarks
  [ -f "$metainfo" ] || { fail "no metainfo $metainfo"; return; }
  output=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) || fail "appstreamcli validate failed"
  remarks=$(grep -E '^[EWIP]: ' <<<"$output" | grep -vE ": cid-(contains-uppercase-letter|maybe-not-rdns) " || true)
  [ -z "$remarks" ] || fail "appstreamcli: $remarks"
  grep -qF "<id>$APP_ID</id>" "$metainfo" || fail "the metainfo's id is not $APP_ID"
  grep -qF "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
    fail "the metainfo launches no $APP_ID.desktop"
  [ -f "$usr/share/applications/$APP_ID.desktop" ] || fail "the launchable desktop entry is not installed"
  local binary
  for binary in tolvane tolvane-calc; do
    grep -qF "<binary>$binary</binary>" "$metainfo" || fail "the metainfo does not provide $binary"
    [ -x "$usr/bin/$binary" ] || fail "$binary is provided but not installed"
  done
  # The newest release is this version.
  expect_equal "first release" "$VERSION" "$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)"
}

cmd_man_pages() {
  require man
  local page output
  for page in tolvane tolvane-calc; do
    local file=$usr/share/man/man1/$page.1.gz
    [ -f "$file" ] || { fail "no manual page $file"; continue; }
    output=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null) || fail "man $page failed"
    [ -z "$output" ] || fail "man --warnings $page: $output"
    LC_ALL=C.UTF-8 man -l "$file" 2>/dev/null | grep -q "Tolvane $VERSION" || fail "$page(1) does not name version $VERSION"
  done
  # tolvane(1) names the window's languages and the variables that choose
  # them and the number settings, and every key the README's Keyboard
  # section lists.
  local text word key
  text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$usr/share/man/man1/tolvane.1.gz" 2>/dev/null | tr -s ' \n' ' ')
  for word in English German French Spanish Italian "Brazilian Portuguese" Polish Japanese "Simplified Chinese" \
    LANGUAGE LC_ALL LC_MESSAGES LANG LC_TIME LC_NUMERIC; do
    grep -qF -- "$word" <<<"$text" || fail "tolvane(1) does not name $word"
  done
  local keys
  keys=$(sed -n '/^## Keyboard/,/^## [^K]/p' "$SOURCE_DIR/README.md" |
    awk -F'|' '$2 ~ /[A-Za-z0-9]/ && $2 !~ /^ *Key *$/ { print $2 }' |
    sed 's/([^)]*)//g; s/ or /,/g' | tr ',' '\n' | sed 's/^ *//; s/ *$//' | grep -v '^$')
  [ "$(wc -l <<<"$keys")" -ge 10 ] || fail "the README's Keyboard table was not found: [$keys]"
  while IFS= read -r key; do
    grep -qwF -- "$key" <<<"$text" || fail "tolvane(1) lacks the key $key of the README"
  done <<<"$keys"
}

# The examples of tolvane-calc(1), run with the installed program: each
# "$ command" (with "> " continuation lines) must print the lines that
# follow it, blanks and TABs counted as one blank.
cmd_man_examples() {
  require man
  local text
  text=$(LC_ALL=C MANWIDTH=200 man -l "$usr/share/man/man1/tolvane-calc.1.gz" 2>/dev/null)
  local command="" expected="" count=0 line
  run_example() {
    [ -n "$command" ] || return 0
    local actual
    actual=$(PATH=$usr/bin:$PATH bash -c "$command" 2>&1 | tr -s ' \t' ' ') || true
    expected=$(sed 's/^ *//' <<<"$expected" | tr -s ' \t' ' ')
    [ "$actual" == "$expected" ] || fail "example [$command] printed [$actual], the page says [$expected]"
    count=$((count + 1))
    command=""
  }
  while IFS= read -r line; do
    line=${line#"${line%%[! ]*}"}
    if [[ $line == '$ '* ]]; then
      run_example
      command=${line#'$ '}
      expected=""
    elif [ -n "$command" ] && [[ $line == '> '* ]] && [ -z "$expected" ]; then
      command+=" ${line#'> '}"
    elif [ -n "$command" ] && [ -n "$line" ]; then
      expected+="${expected:+$'\n'}$line"
    else
      run_example
    fi
  done <<<"$text"
  run_example
  [ "$count" -ge 4 ] || fail "only $count examples found in tolvane-calc(1)"
}

cmd_programs() {
  local calc=$usr/bin/tolvane-calc out
  out=$("$calc" --version) || fail "tolvane-calc --version failed"
  expect_equal "tolvane-calc --version" "tolvane-calc $VERSION" "$out"
  out=$("$calc" --locale en_US 3/13/2024 10 Weekdays) || fail "tolvane-calc calculation failed"
  expect_equal "tolvane-calc 3/13/2024 10 Weekdays" $'3/27/2024\nWeek 12 of year 2024\nDay 86 of year 2024' "$out"
  out=$(printf '2024-03-15\t-1\tw\n' | "$calc" --locale en_US --batch) || fail "tolvane-calc --batch failed"
  expect_equal "tolvane-calc --batch" $'3/14/2024\tWeek 10 of year 2024\tDay 73 of year 2024' "$out"

  # The window's --help and --version print and end without a display: with
  # none reachable, opening a window would end the program with an error.
  local gui=$usr/bin/tolvane config=$scratch/config status
  mkdir "$config"
  for option in --help --version; do
    status=0
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$config" \
      timeout 20 "$gui" "$option" 2>"$scratch/stderr") || status=$?
    expect_equal "tolvane $option exit status" 0 "$status"
    [ ! -s "$scratch/stderr" ] || fail "tolvane $option wrote to standard error: $(cat "$scratch/stderr")"
    case $option in
      --version) expect_equal "tolvane --version" "tolvane $VERSION" "$out" ;;
      --help) [[ $out == "Usage: tolvane [/USEINI]"* && $out == *"--version"* ]] || fail "tolvane --help printed [$out]" ;;
    esac
  done
  [ -z "$(ls -A "$config")" ] || fail "tolvane --help or --version touched the settings: $(ls -A "$config")"
  # Any other command line still goes for the window, which here fails for
  # want of a display (the subshell keeps bash's note of the abort quiet).
  (env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$config" \
    timeout 20 "$gui" /useini --helpx >/dev/null 2>"$scratch/stderr" || true) 2>/dev/null
  grep -qi "display" "$scratch/stderr" || fail "tolvane /useini --helpx did not try to open its window"
}

# The installed window names its class as the desktop entry's
# StartupWMClass says, and the application id, under X.
cmd_window_class() {
  need Xvfb xdotool xprop xdpyinfo
  local work=$scratch display="" app i
  mkdir -m 700 "$work/run"
  # Xvfb picks a free display and writes its number once it serves it.
  Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  pids+=($!)
  for i in $(seq 100); do
    display=$(cat "$work/display")
    [ -n "$display" ] && break
    sleep 0.1
  done
  [ -n "$display" ] || { fail "Xvfb did not start"; return; }
  display=:$display
  DISPLAY=$display XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=xcb \
    "$usr/bin/tolvane" >/dev/null 2>&1 &
  app=$!
  pids=("$app" "${pids[@]}")
  local win
  win=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --pid "$app" 2>/dev/null | head -1) || true
  [ -n "$win" ] || { fail "the installed tolvane showed no window"; return; }
  local class wanted
  class=$(DISPLAY=$display xprop -id "$win" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"$/\2/p')
  wanted=$(entry_value StartupWMClass "$usr/share/applications/$APP_ID.desktop")
  expect_equal "window class (StartupWMClass)" "$wanted" "$class"
}

cmd_completions() {
  require bash zsh fish
  local bash_file=$usr/share/bash-completion/completions/tolvane-calc
  local zsh_file=$usr/share/zsh/vendor-completions/_tolvane-calc
  local fish_file=$usr/share/fish/vendor_completions.d/tolvane-calc.fish
  local file
  for file in "$bash_file" "$zsh_file" "$fish_file"; do
    [ -f "$file" ] || fail "no completion $file"
  done
  bash -n "$bash_file" || fail "$bash_file does not parse"
  zsh -n "$zsh_file" || fail "$zsh_file does not parse"
  fish --no-execute "$fish_file" || fail "$fish_file does not parse"
  [ "$failures" -eq 0 ] || return 0

  # bash: the words typed so far, the last one being completed.
  complete_bash() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _tolvane_calc
             [ ${#COMPREPLY[@]} -eq 0 ] || printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort | tr "\n" " "' _ "$bash_file" tolvane-calc "$@"
  }
  # fish: the command line typed so far; its own files go to the scratch
  # folder, not the user's.
  complete_fish() {
    XDG_CONFIG_HOME=$scratch/fish XDG_DATA_HOME=$scratch/fish fish --no-config -c "source '$fish_file'; complete -C'tolvane-calc $1'" | cut -f1 | LC_ALL=C sort | tr '\n' ' '
  }
  local locales
  locales=$(locale -a 2>/dev/null | LC_ALL=C sort | tr '\n' ' ')
  expect_equal "bash --" "--batch --calendar --end --format --help --holidays --holidays-of --locale --version --week --weekdays --weekend --ymd " "$(complete_bash --)"
  expect_equal "bash --format" "iso isotime long medium short " "$(complete_bash --format '')"
  expect_equal "bash --locale" "$locales" "$(complete_bash --locale '')"
  expect_equal "bash unit" "Days Hours Months Quarters Weekdays Weeks Years d h m q w ww yyyy " \
    "$(complete_bash 3/13/2024 10 '')"
  expect_equal "bash unit in any case" "Weekdays Weeks w ww " "$(complete_bash --locale de_DE 13.3.2024 -5 W)"
  expect_equal "bash no unit after --end" "" "$(complete_bash --end 1/1/2024 2/1/2024 '')"
  expect_equal "bash no unit as count" "" "$(complete_bash 3/13/2024 '')"
  # Calendar codes come from the installed program's own list.
  expect_equal "bash --calendar" "DE-BB DE-BE DE-BW DE-BY " "$(PATH=$usr/bin:$PATH complete_bash --calendar de-b)"
  expect_equal "bash --calendar list" "LU list " "$(PATH=$usr/bin:$PATH complete_bash --calendar l)"
  expect_equal "bash --holidays-of" "JP " "$(PATH=$usr/bin:$PATH complete_bash --holidays-of j)"
  local zsh_lines
  mapfile -t zsh_lines < <(PATH=$usr/bin:$PATH LC_ALL=C timeout 60 zsh "$(dirname "$0")/zsh_complete.zsh" "$(dirname "$zsh_file")" \
    'tolvane-calc --' 'tolvane-calc --format ' 'tolvane-calc --locale ' 'tolvane-calc 3/13/2024 10 ' \
    'tolvane-calc 13.3.2024 -5 we' 'tolvane-calc --end 1/1/2024 2/1/2024 ' 'tolvane-calc --calendar=l' \
    'tolvane-calc --holidays-of DE-B')
  expect_equal "zsh --" "--batch --calendar --end --format --help --holidays --holidays-of --locale --version --week --weekdays --weekend --ymd" "${zsh_lines[0]-}"
  expect_equal "zsh --format" "iso isotime long medium short" "${zsh_lines[1]-}"
  expect_equal "zsh --locale" "${locales% }" "${zsh_lines[2]-}"
  expect_equal "zsh unit" "Days Hours Months Quarters Weekdays Weeks Years d h m q w ww yyyy" "${zsh_lines[3]-}"
  expect_equal "zsh unit in any case" "Weekdays Weeks" "${zsh_lines[4]-}"
  expect_equal "zsh no unit after --end" \
    "--calendar --help --holidays --holidays-of --locale --version --weekdays --weekend --ymd -V -h -l" \
    "${zsh_lines[5]-}"
  expect_equal "zsh --calendar" "LU list" "${zsh_lines[6]-}"
  expect_equal "zsh --holidays-of" "DE-BB DE-BE DE-BW DE-BY" "${zsh_lines[7]-}"
  expect_equal "fish --" "--batch --calendar --end --format --help --holidays --holidays-of --locale --version --week --weekdays --weekend --ymd " "$(complete_fish --)"
  expect_equal "fish --format" "iso isotime long medium short " "$(complete_fish '--format ')"
  expect_equal "fish --locale" "$locales" "$(complete_fish '--locale ')"
  expect_equal "fish unit" "Days Hours Months Quarters Weekdays Weeks Years d h m q w ww yyyy " \
    "$(complete_fish '3/13/2024 -.5 ')"
  expect_equal "fish no unit after --end" "" "$(complete_fish '--end 1/1/2024 2/1/2024 ')"
  expect_equal "fish --calendar" "DE-BB DE-BE DE-BW DE-BY " "$(PATH=$usr/bin:$PATH complete_fish '--calendar DE-B')"
}

# The Debian package, made by cpack from this build folder into a
# temporary folder: its name, fields and file list, and lintian's verdict.
cmd_package() {
  need dpkg-deb dpkg-shlibdeps file
  local expected=$1 out=$scratch
  "$CPACK" --config "$BUILD_DIR/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log" >&2; fail "cpack failed"; return; }
  local deb=$out/tolvane_${VERSION}_$(dpkg --print-architecture).deb
  [ -f "$deb" ] || { fail "cpack made no $(basename "$deb"): $(ls "$out")"; return; }
  echo "== $(basename "$deb")"
  dpkg-deb --field "$deb"
  dpkg-deb --contents "$deb"
  expect_equal Package tolvane "$(dpkg-deb --field "$deb" Package)"
  expect_equal Version "$VERSION" "$(dpkg-deb --field "$deb" Version)"
  expect_equal Section utils "$(dpkg-deb --field "$deb" Section)"
  # libical for tolvane-calc's iCalendar files, Qt's own catalogues for the
  # texts Qt draws in the window
  expect_equal Recommends "libical3, qt6-translations-l10n" "$(dpkg-deb --field "$deb" Recommends)"
  local depends
  depends=$(dpkg-deb --field "$deb" Depends)
  [[ $depends == *libc6* && $depends == *libqt6widgets6* && $depends == *libqt6core6* ]] ||
    fail "Depends lacks the programs' libraries: $depends"
  local files
  files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort)
  # The installation, and Debian's copyright file and changelog.
  diff -u <(printf '%s\n' usr/share/doc/tolvane/changelog.gz usr/share/doc/tolvane/copyright | LC_ALL=C sort -m - "$expected") \
    <(echo "$files") >&2 || fail "the package's files differ from the installation's"
  if command -v lintian >/dev/null; then
    local verdict
    verdict=$(lintian --tag-display-limit 0 "$deb" 2>&1) || true
    echo "== lintian"
    echo "$verdict"
    ! grep -q '^E: ' <<<"$verdict" || fail "lintian reports errors"
  fi
}

command=$1
shift
"cmd_${command//-/_}" "$@"
if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "ok"
