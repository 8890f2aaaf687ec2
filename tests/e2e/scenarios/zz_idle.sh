source "$(dirname "$0")/../lib.sh"
e2e_begin zz_idle
E2E_RING=(22 23 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
E2E_COUNT=3 E2E_MAX=60 E2E_KEY=1
e2e_store_write
e2e_start_notepad NP
e2e_start_kestrix KX
e2e_expand
e2e_stop_digits
e2e_activate_notepad
e2e_mouse_to 300 500
e2e_wait "the panel to roll up" "$E2E_TIMEOUT" e2e_panel_height_is 21
sleep 12
pid="$(pgrep -f 'kestrix.*\.exe' | head -1)"
cs() { local t=0 f; for f in /proc/$1/task/*/status; do t=$((t + $(awk '/ctxt_switches/{s+=$2} END{print s}' "$f"))); done; echo $t; }
ws="$(pgrep -u "$(id -u)" wineserver | head -1)"
for r in 1 2; do
a=$(cs $pid); w=$(cs $ws); sleep 10; b=$(cs $pid); w2=$(cs $ws)
e2e_log "round $r: program $(( (b-a)/10 ))/s wineserver $(( (w2-w)/10 ))/s"
done



e2e_log "panel $(e2e_panel)"
e2e_close_kestrix "$KX"
