# Shared by the scripts: where things live and the environment of every Wine run.
# Sourced, never run.
TW_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TW_BUILD=${TW_BUILD:-$TW_ROOT/build}
export WINEPREFIX=${WINEPREFIX:-$TW_BUILD/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko prompts, no menu entries written into $HOME.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml=;winemenubuilder.exe=d"}
export WINEARCH=win64

# The steps every command starts with: what is missing installed, both trees built, and the
# freshly built stand-ins put into the prefix (setup again).
tw_prepare() {
    bash "$TW_ROOT/scripts/setup"
    bash "$TW_ROOT/scripts/build" "$@"
    bash "$TW_ROOT/scripts/setup"
}
# Starts Wine's helper processes on the current display, with no program's output to hold open.
tw_warm_up() {
    "$TW_ROOT/scripts/wine-run" "$TW_BUILD/win/tests/e2e/twctl.exe" warmup </dev/null >/dev/null 2>&1 || true
}
