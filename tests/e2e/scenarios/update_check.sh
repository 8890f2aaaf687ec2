#!/usr/bin/env bash
# The About dialog checks silently for a newer version. Against a page served on the loopback (the test build
# kestrix_e2e.exe asks there): a page whose text holds "haveupdate" shows "发现新版本，请前往官网进行下载";
# a page with the word only in markup (a comment, an attribute, a script) shows nothing; with no server at
# all the dialog opens as usual with nothing shown.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../lib.sh"
[[ -f "$KX_UPDATE_EXE" ]] || { echo "missing $KX_UPDATE_EXE (cmake --build --preset cross)" >&2; exit 1; }
KX_EXE="$KX_UPDATE_EXE"
e2e_begin update_check

url="$(sed -n 's/^KX_E2E_UPDATE_URL:[A-Z]*=//p' "$KX_BUILD/cross/CMakeCache.txt" 2>/dev/null)"
url="${url:-http://127.0.0.1:48917/kxupdate/17.htm}"
port="$(sed -E 's#^http://127\.0\.0\.1:([0-9]+)/.*#\1#' <<<"$url")"
# The port is built into kestrix_e2e.exe and is the machine's, not this clone's: runs of other clones wait
# here for the server of this one to end, and none of them ever reaches the page of another.
exec 8>"/tmp/kestrix-e2e-port-$port.lock"
flock -w 180 8 || e2e_fail "port $port stayed taken by another clone's run for 180 s"
site="$E2E_ARTIFACTS/site"
mkdir -p "$site/kxupdate"
page="$site/kxupdate/17.htm"
python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port" >"$E2E_ARTIFACTS/server.log" 2>&1 &
SERVER=$!
e2e_on_exit 'kill $SERVER 2>/dev/null; wait $SERVER 2>/dev/null'
e2e_wait "the page server on port $port" "$E2E_TIMEOUT" bash -c "exec 3<>/dev/tcp/127.0.0.1/$port"
requests() { grep -c 'GET /kxupdate/17.htm' "$E2E_ARTIFACTS/server.log"; }
newver_visible() {
  [[ "$(e2e_field "$(e2e_dialog_control '关于 Kestrix' '发现新版本，请前往官网进行下载')" visible)" == 1 ]]
}
open_about() {
  e2e_expand
  e2e_click_control '关于'
  e2e_wait "the About dialog" "$E2E_TIMEOUT" e2e_dialog '关于 Kestrix'
}
close_about() {
  xdotool windowactivate --sync "$(xdotool search --onlyvisible --name '^关于 Kestrix$' | head -1)" 2>/dev/null
  xdotool key Escape
  e2e_wait "the About dialog to close" "$E2E_TIMEOUT" e2e_no_dialog '关于 Kestrix'
}
served_more_than() { (($(requests) > $1)); }

e2e_start_kestrix KX

# 1. The page's text holds the marker (written with a character reference, as a browser would decode it).
printf '<html><head><title>Kestrix</title></head><body><p>Kestrix 1.8: have&#117;pdate</p></body></html>\n' >"$page"
open_about
e2e_wait "the update line to show" "$E2E_TIMEOUT" newver_visible
e2e_log "ok: 发现新版本，请前往官网进行下载 shown"
e2e_screenshot update_found >/dev/null
close_about

# 2. The marker only in markup or in another case: the page's text has no "haveupdate".
cat >"$page" <<'HTML'
<html><head><script>var s = "haveupdate";</script><style>.haveupdate{}</style></head>
<body title="haveupdate"><!-- haveupdate --><p>HaveUpdate: no newer version.</p></body></html>
HTML
before="$(requests)"
open_about
e2e_wait "the About dialog to fetch the page again" "$E2E_TIMEOUT" served_more_than "$before"
e2e_never 3 "the update line showed for a page without the marker in its text" newver_visible
close_about

# 3. No server: the dialog opens normally, nothing shown, the program carries on.
kill "$SERVER"
wait "$SERVER" 2>/dev/null
open_about
e2e_wait "the build line" "$E2E_TIMEOUT" e2e_dialog_control '关于 Kestrix' 'Build 71'
e2e_never 3 "the update line showed with no server" newver_visible
close_about
e2e_close_kestrix "$KX"
