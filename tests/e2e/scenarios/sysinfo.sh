#!/usr/bin/env bash
# From the About dialog a teacher asks for the system information tool: with no entry in the registry the
# message "此时系统信息不可用" appears; with the tool's folder or path registered, that program is started.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin sysinfo

key1='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
key2='HKLM\SOFTWARE\Microsoft\Shared Tools Location'
tools="$WINEPREFIX/drive_c/kxtools"
log="$WINEPREFIX/drive_c/kxdummy.log"
registry_clear() {
  local view
  for view in 32 64; do
    e2e_wine reg delete "$key1" /v PATH /f /reg:$view >/dev/null 2>&1
    e2e_wine reg delete "$key2" /v MSINFO /f /reg:$view >/dev/null 2>&1
  done
}
cleanup_registry() { registry_clear; rm -rf "$tools" "$log"; }
e2e_on_exit cleanup_registry
cleanup_registry

open_about() {
  e2e_expand
  e2e_click_control '关于'
  e2e_wait "the About dialog" "$E2E_TIMEOUT" e2e_dialog '关于 Kestrix'
  e2e_wait "the system information button" "$E2E_TIMEOUT" e2e_dialog_control '关于 Kestrix' '系统信息\(&S\)\.\.\.'
}

e2e_start_kestrix KX
open_about
e2e_dialog_click '关于 Kestrix' '系统信息\(&S\)\.\.\.'
unavailable() { [[ "$(e2e_message_box_text Kestrix)" == '此时系统信息不可用' ]]; }
e2e_wait "the message 此时系统信息不可用" "$E2E_TIMEOUT" unavailable
e2e_log "ok: message '$(e2e_message_box_text Kestrix)'"
e2e_dialog_click Kestrix '确定'
e2e_wait "the message to close" "$E2E_TIMEOUT" e2e_no_dialog Kestrix
[[ ! -e "$log" ]] || e2e_fail "a program was started with no registry entry"

# The tool's folder registered under the second location (the first one holds no path).
mkdir -p "$tools"
cp "$E2E_TOOLS/kxdummy.exe" "$tools/MSINFO32.EXE"
for view in 32 64; do
  e2e_wine reg add "$key2" /v MSINFO /t REG_SZ /d 'C:\kxtools' /f /reg:$view >/dev/null 2>&1 ||
    e2e_fail "could not write the registry"
done
e2e_dialog_click '关于 Kestrix' '系统信息\(&S\)\.\.\.'
e2e_wait "the system information tool to start" "$E2E_TIMEOUT" test -s "$log"
e2e_expect_match "started program" 'MSINFO32\.EXE' "$(tr -d '\r' <"$log")"
e2e_no_dialog Kestrix || e2e_fail "a message was shown although the tool started"

# The tool's own path under the first location wins over the folder of the second.
cp "$E2E_TOOLS/kxdummy.exe" "$tools/sysinfo-tool.exe"
rm -f "$log"
for view in 32 64; do
  e2e_wine reg add "$key1" /v PATH /t REG_SZ /d 'C:\kxtools\sysinfo-tool.exe' /f /reg:$view >/dev/null 2>&1 ||
    e2e_fail "could not write the registry"
done
e2e_dialog_click '关于 Kestrix' '系统信息\(&S\)\.\.\.'
e2e_wait "the registered tool to start" "$E2E_TIMEOUT" test -s "$log"
e2e_expect_match "started program" 'sysinfo-tool\.exe' "$(tr -d '\r' <"$log")"
e2e_close_kestrix "$KX"
