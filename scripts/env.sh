# Shared by the scripts: where things live and the environment of every Wine run.
# Sourced, never run.
TW_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TW_BUILD=${TW_BUILD:-$TW_ROOT/build}
export WINEPREFIX=${WINEPREFIX:-$TW_BUILD/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko prompts, no menu entries written into $HOME.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml=;winemenubuilder.exe=d"}
export WINEARCH=win64
