#!/usr/bin/env bash
# First start with no stored settings: the lens at the top-right corner, and all 18 values
# written at exit.
source "$(dirname "$0")/lib.sh"
# As Windows 10: composition on, the magnifier control draws.
set_version win10
reg_delete
start_lens
pid=$LAST_PID
wait_for_lens
check_eq "$(twctl rect $LENS_CLASS)" "1438 0 482 272" "lens rectangle"
check_eq "$(twctl child $LENS_CLASS Magnifier)" 1 "the magnifier control draws (win10)"
stop_lens "$pid"
check_eq "$LAST_EXIT" 0 "exit code"
check_eq "$(reg_count)" 18 "values written"
check_eq "$(wine reg query "$KEY" /v Version | tr -d '\r' | awk '$1 == "Version" { print $3 }')" 4 "Version"
for pair in Fx=0x59e Fy=0x0 Fw=0x1e2 Fh=0x110 Fb=0x1 BP=0x0 BC=0xff VM=0x2 ZL=0x2 RR=0x1 \
            CN=0x0 CE=0x0 CF=0x0 CC=0x1 MH=0x0 MV=0x0 OT=0x1; do
    check_eq "$(reg_get "${pair%%=*}")" "${pair#*=}" "${pair%%=*}"
done
echo "first start: ok"
