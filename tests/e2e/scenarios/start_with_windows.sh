#!/usr/bin/env bash
# A teacher ticks "开机时启动" in the tray menu: the current user's Run entry "Kestrix" names kestrix.exe, quoted
# (read back with reg query); unticking removes it.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin start_with_windows

run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
# Whatever the run leaves, the prefix must not start the program at its next boot.
e2e_on_exit "e2e_wine reg delete '$run_key' /v Kestrix /f >/dev/null 2>&1"
e2e_wine reg delete "$run_key" /v Kestrix /f >/dev/null 2>&1

# run_entry: the value's text as reg query shows it; fails when there is none.
run_entry() {
  e2e_wine reg query "$run_key" /v Kestrix 2>/dev/null | tr -d '\r' | sed -n 's/^ *Kestrix *REG_SZ *//p' | grep .
}
run_entry_is() { [[ "$(run_entry)" == "$1" ]]; }
no_run_entry() { ! run_entry >/dev/null; }

E2E_RING=(0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=1 E2E_MAX=60 E2E_KEY=0
e2e_store_write
e2e_start_kestrix KX
no_run_entry || e2e_fail "a Run entry before the tick: $(run_entry)"

# The menu: "班级", "打开抽取记录", "快捷键抽号（Ctrl+Alt+空格）", "开机时启动", "退出".
e2e_tray_pick 开机时启动
e2e_wait "the Run entry to name kestrix.exe" "$E2E_TIMEOUT" run_entry_is '"C:\kestrix\kestrix.exe"'
e2e_log "ok: ticked, the Run entry is $(run_entry)"
e2e_tray_pick 开机时启动
e2e_wait "the Run entry to go" "$E2E_TIMEOUT" no_run_entry
e2e_log "ok: unticked, no Run entry"

e2e_close_kestrix "$KX"
e2e_expect_store
