#!/usr/bin/env bash
# The release archive holds the exe just built, byte for byte, and a README.txt with Windows
# line ends, under the exe's own version; beside it, the setup program is a 64-bit Windows
# program (the installing itself is e2e.installer's). usage: package.sh BUILD_ROOT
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
python3 - "$TW_BUILD/dist/tarnwick-4.0.0.0-setup.exe" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
assert data[:2] == b'MZ', 'not a Windows program'
pe = struct.unpack_from('<I', data, 0x3C)[0]
assert data[pe:pe + 4] == b'PE\0\0', 'no PE header'
machine, = struct.unpack_from('<H', data, pe + 4)
assert machine == 0x8664, 'the setup program is not x64: machine %#x' % machine
assert b'Nullsoft' in data or b'NullsoftInst' in data, 'not an NSIS setup program'
print('setup: ok,', sys.argv[1])
PY
