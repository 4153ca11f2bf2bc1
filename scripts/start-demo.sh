#!/usr/bin/env bash
# Build the module, prepare the demo installation under ./demo (a data
# directory and a settings file, each made only when missing) and start
# HALDOREN on it in this terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
source scripts/deps.sh
hal_install_deps
build=${HAL_BUILD_DIR:-build}
case "$build" in /*) ;; *) build="$root/$build" ;; esac
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

demo="$root/demo"
mkdir -p "$demo/data"
# The demo system parameters: two divisions, fiscal years 1996-1998.
"$build/tools/make_demo_data" "$demo/data" >/dev/null
settings="$demo/haldoren.ini"
if [ ! -e "$settings" ]; then
  umask 022
  cat > "$settings" <<INI
; HALDOREN settings of the demo installation (Name = value).
; Drive C: is the demo directory; the data files are in C:\\DATA.
DriveC = $demo
DataDrive = C
DataPath = \\DATA
CompanyName = Demo Trading Company
UserCode = DEMO
UserName = Demo User
UserLevel = 9
; The accounting date, inside the demo's fiscal years.
Today = 970615
DateFormat = 2
MarketCode = U
INI
  chmod 644 "$settings"
fi

printers="$demo/printers.ini"
if [ ! -e "$printers" ]; then
  cat > "$printers" <<INI
; Printer ports of the demo installation: NAME = device PATH | file PATH | command WORDS
LPT1 = file $demo/LPT1.TXT
INI
fi

if [ ! -t 0 ] || [ ! -t 1 ]; then
  echo "start-demo.sh: run it in a terminal (80 x 25 or larger)" >&2
  exit 1
fi
cd "$demo"
exec "$build/bin/HALDOREN" --settings "$settings"
