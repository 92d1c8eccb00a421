#!/usr/bin/env bash
# Each room of the source includes only the rooms its door opens to (docs/ARCHITECTURE.md),
# and core/ nothing but itself and the C++ library: a rule that creeps into the wrong room, or a
# window into the rules, fails here at once. $1: the source folder.
set -euo pipefail
root=${1:?source folder}
declare -A doors=(
    [core]="core"
    [forms]="core forms"
    [render]="core forms render"
    [gdi]="core forms gdi render"
    [magapi]="core forms magapi render"
    [settings]="core forms settings"
    [info]="core forms info"
    [lens]="core forms gdi info lens magapi render settings"
    [app]="app core forms info lens settings"
)
status=0
for room in "${!doors[@]}"; do
    while IFS=: read -r file included; do
        target=${included#*\"}
        target=${target%%/*}
        case " ${doors[$room]} " in
            *" $target "*) ;;
            *) echo "FAIL: ${file#"$root"/} includes ${included} (the $room room opens to: ${doors[$room]})"; status=1 ;;
        esac
    done < <(grep -rHoE '#include "[^"]+"' "$root/$room" || true)
done
# Of lens/, only the renderer factory names the concrete renderers: the window knows the face.
if grep -rlE '#include "(gdi|magapi)/' "$root/lens" | grep -v '/lens/Renderers\.cpp$'; then
    echo "FAIL: a file of lens/ other than lens/Renderers.cpp names a concrete renderer"
    status=1
fi
# The C++ library's headers have no ".h"; <windows.h> and its kin do. The compiler's own
# vector intrinsics (<emmintrin.h>, SSE2, on every x86-64) belong to no system.
if grep -rnE '#include <[^>]+\.h>' "$root/core" | grep -vE '#include <emmintrin\.h>'; then
    echo "FAIL: core/ includes a system header"
    status=1
fi
[ "$status" = 0 ] && echo "doors: ok"
exit "$status"
