#!/bin/sh
# Runs each fuzz target for a while, seeded from the package's own content, keeps going past what it finds, and ends
# with what each target found: every input that passed a limit or crashed, and the line that says which. Fails when
# anything was found.
#
#   fuzz/run.sh BUILD SECONDS [TARGET...]
#
# What was found is in BUILD/fuzz/findings/TARGET/, one file an input, with the target's log beside it; the corpus
# grows in BUILD/fuzz/corpus/TARGET/ from one run to the next.
set -eu

build=$1
seconds=$2
shift 2
targets=${*:-module picture store effect font}
source=$(cd "$(dirname "$0")/.." && pwd)
package=$build/share/mirebloom/package
baked=$build/content/baked
# Qt's fonts are never freed at exit, and leaks are not what these look for.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
if command -v llvm-symbolizer >/dev/null; then
    export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer)}
fi

# Copies files into a corpus under names of their content, which keeps same-named files of different folders apart.
seed() {
    folder=$1
    shift
    mkdir -p "$folder"
    for file in "$@"; do
        cp "$file" "$folder/$(cksum <"$file" | cut -d ' ' -f 1)"
    done
}

seeds() {
    case $1 in
        # The modules without code: code from outside the package is refused unless signed.
        module) find "$package" -maxdepth 1 \( -name '*.qfm' -o -name '*.dat' \) ! -name game.qfm ;;
        picture) find "$baked" \( -name '*.png' -o -name '*.jpg' \) -size -1000k ;;
        store) find "$source/builds" -name '*.json' ;;
        effect) find "$baked" -name '*.ogg' -size -300k ;;
        # The fonts that texts use.
        font) find /usr/share/fonts/truetype/liberation2 /usr/share/fonts/opentype/dosis /usr/share/fonts/opentype/urw-base35 \
            -name 'LiberationSans-*.ttf' -o -name 'Dosis-*.otf' -o -name 'URWBookman-*.otf' ;;
    esac
}

options() {
    case $1 in
        # Room for the picker, the largest, to grow, from the start: a module cut short opens no more.
        module) echo "-dict=$build/fuzz/scene.dict -max_len=4194304 -len_control=0" ;;
        picture) echo "-dict=$source/fuzz/picture.dict" ;;
        store) echo "-max_len=65536" ;;
        font) echo "-dict=$source/fuzz/font.dict -max_len=1048576" ;;
        *) echo "" ;;
    esac
}

found=0
for target in $targets; do
    corpus=$build/fuzz/corpus/$target
    findings=$build/fuzz/findings/$target
    # shellcheck disable=SC2046
    seed "$corpus" $(seeds "$target")
    # Pictures of the kinds that cost a decoder most, the package having neither: progressive JPEGs, whose every scan
    # goes over the whole picture, and an interlaced PNG.
    if [ "$target" = picture ] && command -v convert >/dev/null; then
        convert "$package/icon.png" -resize 48x48 -interlace JPEG -quality 80 "$corpus/progressive.jpg"
        convert "$package/moregamesL.jpg" -resize 1024x1024! -interlace JPEG -quality 20 "$corpus/progressive-large.jpg"
        convert "$package/icon.png" -resize 48x48 -interlace PNG "$corpus/interlaced.png"
    fi
    # The fonts that the hostile benchmark makes, each of them dear in its own way.
    [ "$target" != font ] || python3 -B "$source/bench/program/hostile_fonts.py" "$corpus"
    # A store as the game writes one, since the package has none.
    [ "$target" != store ] || printf '{"level":12,"scores":[1200,880,0],"sound":true,"name":"Fen","medals":{"3":"gold"}}' \
        >"$corpus/game-store"
    mkdir -p "$findings"
    echo "fuzzing $target for $seconds s"
    # shellcheck disable=SC2046
    "$build/bin/fuzz-$target" "$corpus" $(options "$target") -max_total_time="$seconds" -timeout=30 \
        -rss_limit_mb=3072 -detect_leaks=0 -fork=1 -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1 \
        -artifact_prefix="$findings/" >"$findings.log" 2>&1 || true
    runs=$(grep -a -o '^#[0-9]*' "$findings.log" | tail -1)
    inputs=$(find "$findings" -type f | wc -l)
    echo "fuzz-$target ran ${runs:-#0} inputs; $inputs passed a limit or crashed"
    # Each again, alone, for the line that says what it broke: in fork mode the fuzzer keeps the input, not the line.
    for input in "$findings"/*; do
        [ -f "$input" ] || continue
        line=$("$build/bin/fuzz-$target" -rss_limit_mb=3072 -timeout=60 "$input" 2>&1 |
            grep -a -m 2 'over the\|miscounted\|ERROR: [A-Z]\|ERROR: libFuzzer: [ot]\|^[a-z]*: .*[Ee]rror\|what()' | tr '\n' ' ' || true)
        echo "  $(basename "$input") ($(wc -c <"$input") bytes): ${line:-passes when run alone}"
    done
    [ "$inputs" -eq 0 ] || found=1
done
exit $found
