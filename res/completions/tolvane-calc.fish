# fish completion for tolvane-calc: options, the --format values, --locale
# names from `locale -a`, and the unit names and codes as the third
# argument of a calculation.

# True when the word being completed is the unit: two arguments of a
# calculation before it, and neither --end nor --batch.
function __tolvane_calc_wants_unit
    set -l skip 0
    set -l positional 0
    for word in (commandline -opc)[2..-1]
        if test $skip -eq 1
            set skip 0
            continue
        end
        switch $word
            case --locale --format
                set skip 1
            case --end --batch --help --version
                return 1
            case '*'
                # -5 and -.5 are counts, not options.
                if string match -qr -- '^(-[0-9.]|[^-])' $word
                    set positional (math $positional + 1)
                end
        end
    end
    test $positional -eq 2
end

complete -c tolvane-calc -f
complete -c tolvane-calc -l locale -x -a '(locale -a 2>/dev/null)' -d 'Read and write dates as this locale does'
complete -c tolvane-calc -l format -x -a 'short medium long' -d 'Result date format'
complete -c tolvane-calc -l end -d 'Distance from START to END'
complete -c tolvane-calc -l batch -d 'One calculation per line of standard input'
complete -c tolvane-calc -l help -d 'Show the options and exit statuses'
complete -c tolvane-calc -l version -d 'Show the version'
complete -c tolvane-calc -n __tolvane_calc_wants_unit -a 'Hours Days Weeks Weekdays Months Quarters Years' -d Unit
complete -c tolvane-calc -n __tolvane_calc_wants_unit -a 'h\tHours d\tDays ww\tWeeks w\tWeekdays m\tMonths q\tQuarters yyyy\tYears'
