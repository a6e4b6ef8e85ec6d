#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of pasmik-cli, driven as bash drives it: the function that
# `complete -p pasmik-cli` names is called with COMP_WORDS and COMP_CWORD set, and the offered
# colour codes are checked against what the real pasmik-cli accepts on each band of each count.
# Usage: completion_test.sh COMPLETION_FILE PASMIK_CLI
set -uo pipefail
completion=$1 cli=$2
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

steps='kod kolor opor oznaczenia paski szereg to-colours to-ohms tol twr uzyj'
options='--help --separator --version'
series='E12 E192 E24 E3 E48 E6 E96'
digits='10 11 2 3 4 5 6 7 8 9'
# name | words after "pasmik-cli", the last one being completed | expected offers (sorted)
cases=(
    "first_word|''|$options $steps"
    "option_prefix|--|$options"
    "step_prefix|to-|to-colours to-ohms"
    "step_prefix_o|o|opor oznaczenia"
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
    "count|paski ''|4 5 6"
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
)
for row in "${cases[@]}"; do
    IFS='|' read -r name words expected <<<"$row"
    eval "set -- $words"
    [ $# -gt 0 ] || set -- ''
    got=$(offers pasmik-cli "$@")
    [ "$got" = "$expected" ] || fail "$name: offered '$got', expected '$expected'"
done

# In each count, every code offered for a band is one that the band's menu takes, and no
# other: a code is taken when pasmik-cli then names its colour under the band.
names=(Srebrny Złoty Czarny Brązowy Czerwony Pomarańczowy Żółty Zielony Niebieski Fioletowy
    Szary Biały)
pairs=0
for count in 4 5 6; do
    for ((band = 1; band <= count; band++)); do
        offered=" $(offers pasmik-cli paski "$count" kolor "$band" '') "
        for code in "${!names[@]}"; do
            pairs=$((pairs + 1))
            caption=$(LC_ALL=C "$cli" paski "$count" kolor "$band" "$code" | grep "^c$band=") ||
                fail "pasmik-cli paski $count kolor $band $code"
            taken=no
            [ "$caption" = "c$band=${names[code]}" ] && taken=yes
            offer=no
            [[ $offered == *" $code "* ]] && offer=yes
            [ "$taken" = "$offer" ] ||
                fail "$count bands, band $band code $code: taken $taken, offered $offer"
        done
    done
done

[ "$failures" -eq 0 ] || exit 1
echo "completion: ${#cases[@]} cases and $pairs count/band/code triples as pasmik-cli takes them"
