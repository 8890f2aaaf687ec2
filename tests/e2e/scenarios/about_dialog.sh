#!/usr/bin/env bash
# A teacher opens About: the dialog "关于 Kestrix" shows "Build 71"; while it is open the panel stays in view;
# a second click on 关于 opens no second dialog; Esc closes it and the panel rolls up again as usual.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
e2e_begin about_dialog

e2e_start_kestrix KX
e2e_expand
e2e_click_control '关于'
e2e_wait "the About dialog" "$E2E_TIMEOUT" e2e_dialog '关于 Kestrix'
e2e_wait "the build line 'Build 71'" "$E2E_TIMEOUT" e2e_dialog_control '关于 Kestrix' 'Build 71'
e2e_log "ok: the About dialog reads 'Build 71'"
for text in '确定' '系统信息\(&S\)\.\.\.' '更新日志:'; do
  e2e_dialog_control '关于 Kestrix' "$text" >/dev/null || e2e_fail "About dialog has no /$text/"
done
e2e_expect_eq "update line hidden (no network)" 0 \
  "$(e2e_field "$(e2e_dialog_control '关于 Kestrix' '发现新版本，请前往官网进行下载')" visible)"
e2e_screenshot about >/dev/null

# The panel stays expanded while the dialog is open, wherever the mouse goes.
e2e_mouse_to 300 700
not_expanded() { ! e2e_panel_height_is 216; }
e2e_never 2 "the panel rolled up while About was open" not_expanded
e2e_expand
e2e_click_control '关于'
two_dialogs() { (($(e2e_dialog_count '关于 Kestrix') > 1)); }
e2e_never 2 "a second About dialog opened" two_dialogs

# Esc closes it; the panel rolls up again when the mouse leaves.
xid="$(xdotool search --onlyvisible --name '^关于 Kestrix$' | head -1)"
xdotool windowactivate --sync "$xid" 2>/dev/null
xdotool key Escape
e2e_wait "the About dialog to close on Esc" "$E2E_TIMEOUT" e2e_no_dialog '关于 Kestrix'
e2e_mouse_to 300 700
e2e_wait "the panel to roll up after About" "$E2E_TIMEOUT" e2e_panel_height_is 21
e2e_close_kestrix "$KX"
