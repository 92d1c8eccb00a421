#!/usr/bin/env bash
# The release archive holds the exe just built, byte for byte, and a README.txt with Windows
# line ends, under the exe's own version. usage: package.sh BUILD_ROOT
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export TW_BUILD=${1:?the build folder that holds win/}
TW_PACKAGE_BUILT=1 bash "$root/scripts/package" >/dev/null
python3 - "$TW_BUILD/dist/tarnwick-4.0.0.0-win64.zip" "$TW_BUILD/win/tarnwick.exe" <<'PY'
import sys, zipfile
archive, exe = sys.argv[1:3]
z = zipfile.ZipFile(archive)
names = sorted(z.namelist())
assert names == ['tarnwick/README.txt', 'tarnwick/tarnwick.exe'], names
assert z.read('tarnwick/tarnwick.exe') == open(exe, 'rb').read(), 'the exe differs from the one built'
text = z.read('tarnwick/README.txt').decode('utf-8')
assert 'tarnwick.exe' in text and '\r\n' in text and '\n' not in text.replace('\r\n', ''), 'README.txt'
print('package: ok,', archive)
PY
