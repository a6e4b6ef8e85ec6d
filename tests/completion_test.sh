#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of pasmik-cli, driven as bash drives it: the function that
# `complete -p pasmik-cli` names is called with COMP_WORDS and COMP_CWORD set, and the offered
# colour codes are checked against what the real pasmik-cli accepts on each band of each count;
# the counts, the codes, the series and the readings it offers, and the counts and series that
# the manual pages list, are held against the model's table (as pasmik-band-table-dump prints
# it).
# Usage: completion_test.sh COMPLETION_FILE PASMIK_CLI TABLE_DUMP MANUAL_PAGE
set -uo pipefail
completion=$1 cli=$2 dump=$3 manual=$4
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# shellcheck source=/dev/null
source "$completion"
registered=$(complete -p pasmik-cli 2>/dev/null) || { echo "FAIL: no completion for pasmik-cli" >&2; exit 1; }
[[ $registered =~ -F\ ([^ ]+)\ pasmik-cli$ ]] || { echo "FAIL: not a function completion: $registered" >&2; exit 1; }
function=${BASH_REMATCH[1]}

# Completes the last of the given words (the command name first) and prints the sorted offers.
offers() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    "$function" pasmik-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' '
}

steps='dobierz kod kolor opor oznaczenia paski szereg to-colours to-ohms tol twr uzyj'
step_names=$steps # $steps is reused below for the steps of one run
options='--help --separator --version'
series='E12 E192 E24 E3 E48 E6 E96'
digits='10 11 2 3 4 5 6 7 8 9'
# name | words after "pasmik-cli", the last one being completed | expected offers (sorted)
cases=(
    "first_word|''|$options $steps"
    "option_prefix|--|$options"
    "step_prefix|to-|to-colours to-ohms"
    "step_prefix_o|o|opor oznaczenia"
    "step_prefix_d|d|dobierz"
    "separator_value|--separator ''|, ."
    "after_the_separator|--separator , ''|$options $steps"
    "band|kolor ''|1 2 3 4"
    "digit_band_1|kolor 1 ''|10 11 2 3 4 5 6 7 8 9"
    "digit_band_2|kolor 2 1|10 11"
    "multiplier_band|kolor 3 ''|0 1 2 3 4 5 6 7 8 9"
    "tolerance_band|kolor 4 ''|0 1 10 3 4 7 8 9"
    "no_such_band|kolor 5 ''|"
    "after_a_kolor_step|kolor 2 5 k|kod kolor"
    "resistance_text_is_free|opor ''|"
    "tolerance_text_is_free|tol t|"
    "a_text_that_reads_kolor|opor kolor ''|$steps"
    "after_a_quoted_text|tol '+- 5% J' ''|$steps"
    "no_option_after_a_step|to-ohms --|"
    "nothing_after_version|--version ''|"
    "count|paski ''|3 4 5 6"
    "three_bands|paski 3 kolor ''|1 2 3"
    "multiplier_of_three|paski 3 kolor 3 ''|0 1 2 3 4 5 6 7 8 9"
    "no_band_4_of_three|paski 3 kolor 4 ''|"
    "five_bands|paski 5 kolor ''|1 2 3 4 5"
    "six_bands|paski 6 kolor ''|1 2 3 4 5 6"
    "back_to_four_bands|paski 6 paski 4 kolor ''|1 2 3 4"
    "third_digit_of_five|paski 5 kolor 3 ''|$digits"
    "multiplier_of_five|paski 5 kolor 4 ''|0 1 2 3 4 5 6 7 8 9"
    "tolerance_of_six|paski 6 kolor 5 ''|0 1 10 3 4 7 8 9"
    "coefficient_of_six|paski 6 kolor 6 ''|10 2 3 4 5 6 7 8 9"
    "no_band_6_of_five|paski 5 kolor 6 ''|"
    "series_or_a_step|szereg ''|$series $steps"
    "series_prefix|szereg E1|E12 E192"
    "after_a_series|szereg E24 ''|$steps"
    "a_step_after_szereg|szereg to-ohms ''|$steps"
    "kolor_after_szereg|szereg kolor ''|1 2 3 4"
    "coefficient_text_is_free|twr ''|"
    "a_text_that_reads_paski|twr paski ''|$steps"
    "code_text_is_free|kod ''|"
    "a_code_that_reads_kolor|kod kolor ''|$steps"
    "after_a_code|kod 47R ''|$steps"
    "reading|uzyj ''|1 2"
    "after_a_reading|kod 47R uzyj 2 ''|$steps"
    "after_oznaczenia|oznaczenia ''|$steps"
    "no_option_after_oznaczenia|oznaczenia --|"
    "series_or_a_step_after_dobierz|dobierz ''|$series $steps"
    "after_dobierz_and_a_series|dobierz E96 ''|$steps"
    "kolor_after_dobierz|dobierz kolor ''|1 2 3 4"
    "a_non_series_after_dobierz_is_a_step|dobierz e24 ''|$steps"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name words expected <<<"$row"
    eval "set -- $words"
    [ $# -gt 0 ] || set -- ''
    got=$(offers pasmik-cli "$@")
    [ "$got" = "$expected" ] || fail "$name: offered '$got', expected '$expected'"
done

# In each count, every code offered for a band is one that the band's menu takes, and no
# other. A code is taken when pasmik-cli then names its colour under the band. One run per
# count and code picks it on every band at once. A band's start-up colour is picked after
# another colour that the band takes, since the start-up name alone would say "taken"
# whatever pasmik-cli did with the pick.
names=(Srebrny Złoty Czarny Brązowy Czerwony Pomarańczowy Żółty Zielony Niebieski Fioletowy
    Szary Biały)
declare -A caption
captions() { # COUNT STEP...: fills caption[band] with the names pasmik-cli prints last
    local count=$1 line
    shift
    caption=()
    while IFS= read -r line; do
        [[ $line =~ ^c([0-9]+)=(.*)$ ]] && caption[${BASH_REMATCH[1]}]=${BASH_REMATCH[2]}
    done < <(LC_ALL=C "$cli" paski "$count" "$@")
}
table=$(LC_ALL=C "$dump")
counts=$(while read -r kind count _; do [ "$kind" = count ] && echo "$count"; done <<<"$table" | paste -sd ' ')
[ -n "$counts" ] || fail "the table dump names no count"
pairs=0
for count in $counts; do
    captions "$count"
    declare -A start=() taken=() other=()
    for ((band = 1; band <= count; band++)); do start[$band]=${caption[$band]}; done
    for code in "${!names[@]}"; do
        steps=()
        for ((band = 1; band <= count; band++)); do steps+=(kolor "$band" "$code"); done
        captions "$count" "${steps[@]}"
        for ((band = 1; band <= count; band++)); do
            [ "${names[code]}" = "${start[$band]}" ] && continue
            if [ "${caption[$band]}" = "${names[code]}" ]; then
                taken[$band,$code]=yes
                other[$band]=$code
            fi
        done
    done
    steps=()
    for ((band = 1; band <= count; band++)); do
        for code in "${!names[@]}"; do
            [ "${names[code]}" = "${start[$band]}" ] && [ -n "${other[$band]:-}" ] &&
                steps+=(kolor "$band" "${other[$band]}" kolor "$band" "$code")
        done
    done
    captions "$count" "${steps[@]}"
    for ((band = 1; band <= count; band++)); do
        for code in "${!names[@]}"; do
            [ "${names[code]}" = "${start[$band]}" ] && [ -n "${other[$band]:-}" ] &&
                [ "${caption[$band]}" = "${start[$band]}" ] && taken[$band,$code]=yes
        done
        offered=" $(offers pasmik-cli paski "$count" kolor "$band" '') "
        for code in "${!names[@]}"; do
            pairs=$((pairs + 1))
            offer=no
            [[ $offered == *" $code "* ]] && offer=yes
            [ "${taken[$band,$code]:-no}" = "$offer" ] ||
                fail "$count bands, band $band code $code: taken ${taken[$band,$code]:-no}, offered $offer"
        done
        # and the model's own list of the codes the band takes
        model=$(while read -r kind c b codes; do
            [ "$kind $c $b" = "codes $count $band" ] && tr ' ' '\n' <<<"$codes" | LC_ALL=C sort | paste -sd ' '
        done <<<"$table")
        [ "$offered" = " $model " ] || fail "$count bands, band $band: the model's codes are '$model'"
    done
    unset start taken other
done

# The counts: offered after "paski", as bands after "kolor", and listed by the manual page
# (English and Polish) as the words of "paski" and the rows of its layout list.
[ "$(offers pasmik-cli paski '')" = "$(tr ' ' '\n' <<<"$counts" | LC_ALL=C sort | paste -sd ' ')" ] ||
    fail "paski offers '$(offers pasmik-cli paski '')', the table has '$counts'"
for count in $counts; do
    [ "$(offers pasmik-cli paski "$count" kolor '')" = "$(seq 1 "$count" | LC_ALL=C sort | paste -sd ' ')" ] ||
        fail "$count bands: kolor offers '$(offers pasmik-cli paski "$count" kolor '')'"
done
pl_manual=$(dirname "$manual")/pl/$(basename "$manual")
for page in "$manual" "$pl_manual"; do
    listed=$(awk '/^\.BI paski /{on=1} on&&/^\.RE/{exit} on&&prev~/^\.TP/&&/^\.B [0-9]+$/{printf "%s ", $2} {prev=$0}' "$page")
    [ "${listed% }" = "$counts" ] || fail "$page lists the counts '${listed% }', the table has '$counts'"
done

# The series: offered after "szereg", taken after "dobierz" and listed by both manual pages, in the table's order.
series_list=$(sed -n 's/^series //p' <<<"$table")
[ "$(offers pasmik-cli szereg E)" = "$(tr ' ' '\n' <<<"$series_list" | LC_ALL=C sort | paste -sd ' ')" ] ||
    fail "szereg offers '$(offers pasmik-cli szereg E)', the table has '$series_list'"
for series_name in $series_list; do
    [ "$(offers pasmik-cli dobierz "$series_name" '')" = "$step_names" ] ||
        fail "dobierz does not take $series_name as its series"
done
last=${series_list##* } first=${series_list% *}
grep -q "${first// /, } and $last" "$manual" || fail "$manual does not list the series $series_list"
grep -q "${first// /, } i $last" "$pl_manual" || fail "$pl_manual does not list the series $series_list"

# The readings: "uzyj" offers one number for each reading a code can have.
readings=$(sed -n 's/^readings //p' <<<"$table")
[ -n "$readings" ] || fail "the table dump names no number of readings"
[ "$(offers pasmik-cli uzyj '')" = "$(seq 1 "$readings" | LC_ALL=C sort | paste -sd ' ')" ] ||
    fail "uzyj offers '$(offers pasmik-cli uzyj '')', a code has at most $readings readings"

[ "$failures" -eq 0 ] || exit 1
echo "completion: ${#cases[@]} cases, $pairs count/band/code triples as pasmik-cli and the model take them, counts $counts"
