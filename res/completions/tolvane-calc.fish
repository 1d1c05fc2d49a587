# fish completion for tolvane-calc: options and their short forms, the
# values of --format, --week and --weekend, --locale names from
# `locale -a`, files for --holidays, calendar codes for --calendar and
# --holidays-of from the program's own list, and the unit names and codes
# as the third argument of a calculation.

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
            case --locale --format --week --weekend --holidays --calendar -l -f
                set skip 1
            case --end --batch --help --version --holidays-of -e -b -h -V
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
complete -c tolvane-calc -s l -l locale -x -a '(locale -a 2>/dev/null)' -d 'Read and write dates as this locale does'
complete -c tolvane-calc -s f -l format -x -a 'short medium long iso isotime' -d 'Result date format'
complete -c tolvane-calc -l week -x -a iso -d 'Week line: the ISO 8601 week'
complete -c tolvane-calc -l weekend -x -a '(__fish_complete_list , "printf \'%s\\n\' mon tue wed thu fri sat sun") none' -d 'Days off of every week'
complete -c tolvane-calc -l holidays -r -F -d 'Holiday file: ISO dates or iCalendar'
complete -c tolvane-calc -l calendar -x -a '(tolvane-calc --calendar list 2>/dev/null; printf "list\tAll the codes and names\n")' -d 'Public holidays of a country or region'
complete -c tolvane-calc -l holidays-of -x -a '(tolvane-calc --calendar list 2>/dev/null)' -d 'Public holidays of a calendar in a year'
complete -c tolvane-calc -s e -l end -d 'Distance from START to END'
complete -c tolvane-calc -l weekdays -d 'With --end: business days from START to END'
complete -c tolvane-calc -l ymd -d 'With --end: years, months and days'
complete -c tolvane-calc -s b -l batch -d 'One calculation per line of standard input'
complete -c tolvane-calc -s h -l help -d 'Show the options and exit statuses'
complete -c tolvane-calc -s V -l version -d 'Show the version'
complete -c tolvane-calc -n __tolvane_calc_wants_unit -a 'Hours Days Weeks Weekdays Months Quarters Years' -d Unit
complete -c tolvane-calc -n __tolvane_calc_wants_unit -a 'h\tHours d\tDays ww\tWeeks w\tWeekdays m\tMonths q\tQuarters yyyy\tYears'
