#!/bin/sh
# Streaming: orvendal-banner fed 1,500 lines of seven kanji on standard input,
# per banner at 20, 48, 50, 100 and 200 points, regular and bold, against the
# FreeType yardstick drawing the same banners; then the widest text the
# command takes, its peak memory and time.
# Usage: streaming.sh ORVENDAL_BENCH ORVENDAL_BANNER [FREETYPE_YARDSTICK]
# ROUNDS (default 5) sets the interleaved rounds of the timings.
set -eu
bench=$1 banner=$2 yardstick=${3:-}
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8
rounds=${ROUNDS:-5}
sizes="20 48 50 100 200"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bench" --print=stream-lines >"$work/lines"
# The first line alone: what a process costs besides the banners of the rest.
head -n 1 "$work/lines" >"$work/one"
count=$(($(wc -l <"$work/lines") - 1))
font=$(fc-match -f '%{file}' IPAGothic 2>/dev/null || true)
[ -n "$yardstick" ] && [ -f "$font" ] || yardstick=

# run NAME INPUT: one process of the named configuration on that input.
# Names: orvendal-SIZE-STYLE or yardstick-SIZE-STYLE, STYLE regular or bold.
run() {
    size=${1#*-}; style=${size#*-}; size=${size%-*}
    bold=; [ "$style" = bold ] && bold=--bold
    case $1 in
        orvendal-*) $prefix "$banner" --font IPAGothic --size "$size" $bold <"$2" >/dev/null 2>&1 ;;
        yardstick-*) $prefix "$yardstick" "$font" "$size" $bold <"$2" >/dev/null 2>&1 ;;
    esac
}
names=
for size in $sizes; do
    for style in regular bold; do
        names="$names orvendal-$size-$style"
        [ -n "$yardstick" ] && names="$names yardstick-$size-$style"
    done
done

# per NAME FILE: millions of instructions or milliseconds a banner, from the
# figures of the whole input and of its first line.
per() {
    awk -v name="$1" -v count="$count" '$1 == name && $2 == "one" { empty = $3 }
        $1 == name && $2 == "lines" { full = $3 }
        END { printf "%.3f", (full - empty) / count }' "$2"
}
table() {
    printf '%6s %10s %10s %6s' points regular bold ratio
    [ -n "$yardstick" ] && printf ' %10s %10s %6s %6s' "yardstick" "bold" "x" "bold x"
    echo
    for size in $sizes; do
        r=$(per "orvendal-$size-regular" "$1") b=$(per "orvendal-$size-bold" "$1")
        printf '%6s %10s %10s %6.2f' "$size" "$r" "$b" "$(echo "$b $r" | awk '{ print $1 / $2 }')"
        if [ -n "$yardstick" ]; then
            yr=$(per "yardstick-$size-regular" "$1") yb=$(per "yardstick-$size-bold" "$1")
            printf ' %10s %10s %6.2f %6.2f' "$yr" "$yb" "$(echo "$r $yr" | awk '{ print $1 / $2 }')" \
                "$(echo "$b $yb" | awk '{ print $1 / $2 }')"
        fi
        echo
    done
    for style in regular bold; do
        echo "$style: 50 points / 48 points $(echo "$(per "orvendal-50-$style" "$1") $(per "orvendal-48-$style" "$1")" |
            awk '{ printf "%.2f", $1 / $2 }')"
    done
}

echo "== streaming $((count + 1)) lines of seven kanji (IPAGothic), per banner; x: Orvendal / the FreeType yardstick"
if command -v valgrind >/dev/null 2>&1; then
    echo "millions of instructions (callgrind)"
    # Counted in parallel: a count does not depend on the machine's load.
    for name in $names; do
        for input in one lines; do
            (
                prefix="valgrind --tool=callgrind --callgrind-out-file=$work/$name.$input.out"
                run "$name" "$work/$input"
                echo "$name $input $(sed -n 's/^summary: //p' "$work/$name.$input.out" | awk '{ print $1 / 1e6 }')"
            ) >"$work/$name.$input.count" &
        done
        [ "$(jobs -p | wc -l)" -ge 8 ] && wait
    done
    wait
    cat "$work"/*.count >"$work/counts"
    table "$work/counts"
fi

echo "milliseconds, medians of $rounds rounds, each in its own random order"
prefix=
: >"$work/times"
for round in $(seq "$rounds"); do
    for job in $(for name in $names; do echo "$name:one"; echo "$name:lines"; done | shuf); do
        start=$(date +%s%N)
        run "${job%:*}" "$work/${job#*:}" || true
        end=$(date +%s%N)
        echo "${job%:*} ${job#*:} $(((end - start) / 1000))" >>"$work/times"
    done
done
sort -k1,1 -k2,2 -k3,3n "$work/times" | awk -v rounds="$rounds" '
    { key = $1 " " $2; values[key, ++n[key]] = $3 }
    END { for (key in n) print key, values[key, int((n[key] + 1) / 2)] / 1000 }' >"$work/medians"
table "$work/medians"

echo
widest=$("$bench" --print=widest-text)
echo "== the widest text the command takes (25 x 7 emoji joined by ZWJ, with tags), 200 points at 480 dpi, bold italic"
if [ -x /usr/bin/time ]; then
    /usr/bin/time -f "peak %M KiB, %e s" "$banner" --size 200 --dpi 480 --bold --italic "$widest" 2>&1 >/dev/null |
        awk '/^peak/ { printf "peak %.0f MiB, %s s\n", $2 / 1024, $4 }'
fi
