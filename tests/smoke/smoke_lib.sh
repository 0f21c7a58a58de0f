# Shared by the window smoke scripts (sourced, not run).
#
#   run_window LOG ARGS...   the game in a window under Xvfb when it is
#                            installed, else on SDL's offscreen driver; the
#                            exit status is the game's
#   park_profile DIR JSON    writes a profile into a fresh data folder (members
#                            left out keep their new-profile values), e.g.
#                            park_profile "$d" '{"inPark":true,"Money":5000}'

# A silent device, so the sound path runs even without a sound card.
export SDL_AUDIODRIVER=dummy

run_window() {
  local log=$1
  shift
  if command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a -s "-screen 0 1080x1920x24" "$game" "$@" >"$log" 2>&1
  else
    SDL_VIDEODRIVER=offscreen "$game" "$@" >"$log" 2>&1
  fi
}

park_profile() {
  local dir=$1 json=$2
  mkdir -p "$dir"
  sqlite3 "$dir/prefs.sqlite3" \
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ivalue INTEGER, fvalue REAL, svalue TEXT);
     INSERT OR REPLACE INTO kv(key, type, svalue) VALUES('NewProfile.dat', 3, '${json//\'/\'\'}');"
}
