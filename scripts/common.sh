# Shared by scripts/run and scripts/test: package set-up, the two build trees, the wine prefix
# and the virtual display. Sourced, not run.
set -euo pipefail

TINTARA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TINTARA_BUILD=${TINTARA_BUILD:-$TINTARA_ROOT/build}
TINTARA_WINE=/usr/lib/wine/wine64
TINTARA_WINESERVER=/usr/lib/wine/wineserver
export WINEPREFIX=${WINEPREFIX:-$TINTARA_BUILD/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEARCH=win64
# No Mono or Gecko download prompts: the program needs neither.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

TINTARA_PACKAGES=(cmake ninja-build g++ pkg-config googletest libgtest-dev libbenchmark-dev
  liblcms2-dev libglib2.0-dev g++-mingw-w64-x86-64-posix wine64 xvfb xauth x11-utils locales
  fonts-wqy-microhei fonts-arphic-uming fonts-wine clang libclang-rt-14-dev clang-format)

log() { printf '\n== %s\n' "$*" >&2; }

ensure_packages() {
  local missing=()
  for p in "${TINTARA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    log "installing Debian packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
  ensure_locales
}

ensure_locales() {
  local want=()
  locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$' || want+=("zh_CN.UTF-8 UTF-8")
  locale -a 2>/dev/null | grep -qi '^en_US\.utf-\?8$' || want+=("en_US.UTF-8 UTF-8")
  if ((${#want[@]})); then
    log "generating locales: ${want[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    for l in "${want[@]}"; do
      grep -qxF "$l" /etc/locale.gen 2>/dev/null || echo "$l" | $sudo tee -a /etc/locale.gen >/dev/null
    done
    $sudo locale-gen >/dev/null
  fi
}

build_native() {
  log "native build (core and its tests with ASan/UBSan)"
  cmake -S "$TINTARA_ROOT" -B "$TINTARA_BUILD/native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$TINTARA_BUILD/native"
}

# The tests of the core's threads under ThreadSanitizer, in a tree of their own.
build_thread_sanitized() {
  log "native build of the thread tests with ThreadSanitizer"
  cmake -S "$TINTARA_ROOT" -B "$TINTARA_BUILD/tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTINTARA_SANITIZE=OFF -DTINTARA_THREAD_SANITIZE=ON >/dev/null
  cmake --build "$TINTARA_BUILD/tsan" --target core_thread_tests
}

build_windows() {
  log "Windows build (Tintara.exe, UI test driver)"
  cmake -S "$TINTARA_ROOT" -B "$TINTARA_BUILD/win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$TINTARA_ROOT/cmake/mingw-w64-x86_64.cmake" \
    -DTINTARA_WINEPREFIX="$WINEPREFIX" >/dev/null
  cmake --build "$TINTARA_BUILD/win"
}

# A private 64-bit prefix with Chinese fonts standing in for the fonts the dialogs name, the
# symbol font of the caption buttons, and unmanaged windows: Xvfb has no window manager, and a
# managed wine window waits two seconds for one each time it is hidden. The marker's number
# goes up whenever the set-up changes, so that an older prefix is set up again (in place: the
# prefix may be one the user named in WINEPREFIX).
TINTARA_PREFIX_MARK=.tintara-ready-3
# AR PL UMing has the metrics of "宋体" at the dialogs' 9 points (ASCII half as wide as
# Chinese, 6 and 12 pixels; 13 pixels high against 12), so the dialogs have their own size;
# WenQuanYi Micro Hei is a Hei face like the others.
TINTARA_SONG_STAND_IN="AR PL UMing CN"
TINTARA_HEI_STAND_IN="WenQuanYi Micro Hei"
ensure_wine_prefix() {
  # Text without anti-aliasing, so that screenshots are legible (see the file).
  export FONTCONFIG_FILE=${TINTARA_FONTCONFIG_FILE:-$TINTARA_ROOT/scripts/fontconfig/fonts.conf}
  if [ ! -f "$WINEPREFIX/$TINTARA_PREFIX_MARK" ]; then
    log "creating the wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    "$TINTARA_WINE" wineboot -i >/dev/null 2>&1 || true
    local key='HKCU\Software\Wine\Fonts\Replacements'
    for f in "宋体" "SimSun" "新宋体" "NSimSun"; do
      "$TINTARA_WINE" reg add "$key" /v "$f" /d "$TINTARA_SONG_STAND_IN" /f >/dev/null 2>&1 || true
    done
    for f in "微软雅黑" "Microsoft YaHei" "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma"; do
      "$TINTARA_WINE" reg add "$key" /v "$f" /d "$TINTARA_HEI_STAND_IN" /f >/dev/null 2>&1 || true
    done
    "$TINTARA_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
    "$TINTARA_WINESERVER" -w || true
    # This wine looks for Marlett only among the prefix's own fonts; without it the caption
    # buttons show the letters that stand for their symbols.
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    touch "$WINEPREFIX/$TINTARA_PREFIX_MARK"
  fi
}

# Starts a private Xvfb unless TINTARA_USE_DISPLAY is set and a display exists.
start_virtual_display() {
  if [ -n "${TINTARA_USE_DISPLAY:-}" ] && [ -n "${DISPLAY:-}" ]; then return; fi
  local fd_file
  fd_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
  TINTARA_XVFB_PID=$!
  for _ in $(seq 1 100); do
    [ -s "$fd_file" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(cat "$fd_file")"
  rm -f "$fd_file"
  trap stop_virtual_display EXIT
}

stop_virtual_display() {
  "$TINTARA_WINESERVER" -k >/dev/null 2>&1 || true
  [ -n "${TINTARA_XVFB_PID:-}" ] && kill "$TINTARA_XVFB_PID" 2>/dev/null || true
}
