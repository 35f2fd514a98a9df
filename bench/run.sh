#!/bin/sh
# Runs the benchmark and times whole processes of orvendal-banner against a
# bare Qt start, streams of banners against the FreeType yardstick
# (streaming.sh), and the window's start-up, timed and, where valgrind and
# xvfb-run are installed, counted against a plain Qt window's.
# Usage: run.sh ORVENDAL_BENCH ORVENDAL_BANNER BARE_QT_START WINDOW_STARTUP BARE_WINDOW_STARTUP [YARDSTICK]
set -eu
bench=$1 banner=$2 bare=$3 window=$4 bare_window=$5 yardstick=${6:-}
text=日本語バナー作成テスト用の文字列二十五文字ちょうど
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8
# Qt warns about this on every start when it is missing; keep the output readable.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

commit=$(git -C "$(dirname "$0")" rev-parse --short HEAD 2>/dev/null || echo unknown)
echo "== $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(uname -m), commit $commit"
"$bench" --benchmark_color=false --benchmark_enable_random_interleaving=true

wide="$banner --font IPAGothic --size 200 --bold $text"
echo
echo "== whole processes (output to /dev/null)"
if command -v hyperfine >/dev/null 2>&1; then
    hyperfine --shell=none --warmup 5 --min-runs 30 --output=null \
        --command-name "bare Qt start" "$bare" \
        --command-name "bare Qt start + font + one glyph" "$bare --font" \
        --command-name "orvendal-banner small" "$banner --size 20 口" \
        --command-name "orvendal-banner wide" "$wide" \
        --command-name "orvendal-banner tall" "$wide --vertical" \
        --command-name "window shown ($(fc-list : family | wc -l) font families)" "$window"
else
    for name in bare font small wide tall window; do
        case $name in
            bare) cmd=$bare ;; font) cmd="$bare --font" ;; small) cmd="$banner --size 20 口" ;;
            wide) cmd=$wide ;; tall) cmd="$wide --vertical" ;; window) cmd=$window ;;
        esac
        best=999999999999
        for _ in $(seq 30); do
            start=$(date +%s%N); $cmd >/dev/null; end=$(date +%s%N)
            [ $((end - start)) -lt "$best" ] && best=$((end - start))
        done
        echo "$name: best of 30 $((best / 1000)) us"
    done
fi

if [ -x /usr/bin/time ]; then
    echo
    echo "== peak RSS of one orvendal-banner process, wide case"
    /usr/bin/time -f "%M KiB" $wide >/dev/null
fi

echo
sh "$(dirname "$0")/streaming.sh" "$bench" "$banner" "$yardstick"

if command -v valgrind >/dev/null 2>&1 && command -v xvfb-run >/dev/null 2>&1; then
    echo
    echo "== window start-up, instructions from exec to the first expose on X11 (callgrind)"
    # The instructions of the program's main process, as callgrind sums them.
    instructions() {
        out=$(mktemp)
        QT_QPA_PLATFORM=xcb xvfb-run -a valgrind --tool=callgrind --callgrind-out-file="$out" "$1" \
            >/dev/null 2>&1
        sed -n 's/^summary: //p' "$out"
        rm -f "$out"
    }
    # The program's own language, and a Japanese desktop where there is one.
    locales=C.UTF-8
    locale -a 2>/dev/null | grep -qix 'ja_JP.utf-\?8' && locales="$locales ja_JP.UTF-8"
    for LANG in $locales; do
        own=$(instructions "$window")
        plain=$(instructions "$bare_window")
        echo "$LANG: window $own, plain Qt window $plain:" \
            "$(awk -v a="$own" -v b="$plain" 'BEGIN { printf "%.2f", a / b }') x"
    done
    LANG=C.UTF-8
fi
