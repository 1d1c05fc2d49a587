# bash completion for tolvane-calc                        -*- shell-script -*-
# Options, the --format values, --locale names from `locale -a`, and the
# unit names and codes as the third argument of a calculation.

_tolvane_calc_units='Hours Days Weeks Weekdays Months Quarters Years h d ww w m q yyyy'

_tolvane_calc()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    case $prev in
        --format)
            COMPREPLY=($(compgen -W 'short medium long' -- "$cur"))
            return
            ;;
        --locale)
            COMPREPLY=($(compgen -W "$(locale -a 2>/dev/null)" -- "$cur"))
            return
            ;;
    esac
    # -5 and -.5 are counts, not options.
    if [[ $cur == -* && $cur != -[0-9.]* ]]; then
        COMPREPLY=($(compgen -W '--locale --format --end --batch --help --version' -- "$cur"))
        return
    fi

    local i word positional=0
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
            --locale | --format) ((i++)) ;;
            --end | --batch | --help | --version) return ;;
            -[0-9.]* | [!-]*) ((positional++)) ;;
        esac
    done
    # START COUNT UNIT: unit names are read in any letter case, so they
    # are offered that way too.
    if ((positional == 2)); then
        local unit lower=${cur,,}
        for unit in $_tolvane_calc_units; do
            [[ ${unit,,} == "$lower"* ]] && COMPREPLY+=("$unit")
        done
    fi
}
complete -F _tolvane_calc tolvane-calc
