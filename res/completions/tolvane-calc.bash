# bash completion for tolvane-calc                        -*- shell-script -*-
# Options, the values of --format, --week and --weekend, --locale names
# from `locale -a`, files for --holidays, calendar codes for --calendar and
# --holidays-of from the program's own list, and the unit names and codes
# as the third argument of a calculation.

_tolvane_calc_units='Hours Days Weeks Weekdays Months Quarters Years h d ww w m q yyyy'
_tolvane_calc_options='--locale --format --end --batch --help --version --week --weekend --holidays --calendar --holidays-of --weekdays --ymd'

_tolvane_calc()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    case $prev in
        --format | -f)
            COMPREPLY=($(compgen -W 'short medium long iso isotime' -- "$cur"))
            return
            ;;
        --locale | -l)
            COMPREPLY=($(compgen -W "$(locale -a 2>/dev/null)" -- "$cur"))
            return
            ;;
        --week)
            COMPREPLY=($(compgen -W 'iso' -- "$cur"))
            return
            ;;
        --weekend)
            # A comma-separated list: the days typed so far stay in front.
            local typed='' day
            [[ $cur == *,* ]] && typed=${cur%,*},
            for day in mon tue wed thu fri sat sun; do
                [[ $typed$day == "$cur"* ]] && COMPREPLY+=("$typed$day")
            done
            [[ -z $typed && none == "$cur"* ]] && COMPREPLY+=(none)
            return
            ;;
        --calendar | --holidays-of)
            # Codes are read in any letter case and offered in capitals.
            COMPREPLY=($(compgen -W "$("${COMP_WORDS[0]}" --calendar list 2>/dev/null | cut -f1)" -- "${cur^^}"))
            [[ $prev == --calendar ]] && COMPREPLY+=($(compgen -W list -- "$cur"))
            return
            ;;
        --holidays)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            return
            ;;
    esac
    # -5 and -.5 are counts, not options.
    if [[ $cur == -* && $cur != -[0-9.]* ]]; then
        COMPREPLY=($(compgen -W "$_tolvane_calc_options -l -f -e -b -h -V" -- "$cur"))
        return
    fi

    local i word positional=0
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
            --locale | --format | --week | --weekend | --holidays | --calendar | -l | -f) ((i++)) ;;
            --holidays-of) return ;;
            --end | --batch | --help | --version | -e | -b | -h | -V) return ;;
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
