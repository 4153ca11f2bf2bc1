#!/usr/bin/env bash
# Build the programs (not the tests), prepare the demo installation under
# ./demo (the data files, a settings file and a printer map, each made only
# when missing; nothing there is ever overwritten) and start HALDOREN on it
# in this terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
source scripts/deps.sh
hal_install_deps
build=${HAL_BUILD_DIR:-build}
case "$build" in /*) ;; *) build="$root/$build" ;; esac
# HAL_DEMO_BUILT=1: the build directory already holds the programs (the
# end-to-end check runs the script on the build under test, which must not
# be configured or built again while its tests run).
if [ "${HAL_DEMO_BUILT:-0}" != 1 ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  # The programs, the suite stand-ins they chain to and the demo data tool.
  cmake --build "$build" -j "${HAL_BUILD_JOBS:-$(nproc)}" --target hal_programs make_demo_data
fi

# HAL_DEMO_DIR puts the demo installation elsewhere (the end-to-end check
# starts it on a fresh directory).
demo=${HAL_DEMO_DIR:-$root/demo}
mkdir -p "$demo/data"
# The system parameters (two divisions, fiscal years 1996-1998), terms,
# customer types, salesreps and a dozen customers with some ship-tos.
"$build/tools/make_demo_data" "$demo/data" >/dev/null
settings="$demo/haldoren.ini"
if [ ! -e "$settings" ]; then
  # Form 1 (reports) on printer 5 at port 1; the other 15 forms unset.
  unusedForms=$(printf '\\x00%.0s' $(seq 60))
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
; General-ledger account numbers have six digits.
GlAccountLength = 6
; Reports go to the Epson printer on LPT1 (the file LPT1.TXT); F9 at the
; Ready prompt offers the other printers and Print to Screen.
FormPrinters = "\\x05\\x00\\x01\\x00${unusedForms}"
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
