# Prints what zsh's completion offers for each command line given after
# the completion folder, one line of sorted words per command line. An
# interactive zsh runs in a pseudo-terminal with the folder first in its
# fpath; each line is typed, completed with TAB, then cleared. compinit
# keeps no dump file (-D): it would move a file of its own over the one
# named, and /dev/null is no place for that.
# Usage: zsh zsh_complete.zsh FOLDER COMMANDLINE...
zmodload zsh/zpty
local folder=$1 line out
local -a hits
shift
zpty shell zsh -f -i
zpty -w shell "PROMPT=; RPROMPT=; fpath=(${(q)folder} \$fpath); autoload -Uz compinit; compinit -u -D"
# No listing of the matches, which could stop to ask before a long one.
zpty -w shell 'unsetopt AUTO_LIST LIST_BEEP BEEP'
# Every word offered is also printed between << and >>.
zpty -w shell 'compadd () { builtin compadd -O __offered "$@"; print -l -- "<<${^__offered[@]}>>"; builtin compadd "$@" }'
# TAB completes, then prints a mark, so that the next keys are sent only
# after the completion has finished: keys typed ahead would cut it short.
# The split quotes keep the echo of the typed commands from matching.
zpty -w shell 'complete-then-mark () { zle complete-word; print -n -- "<<DO""NE>>" }'
zpty -w shell 'zle -N complete-then-mark; bindkey "^I" complete-then-mark; print -- "<<DO""NE>>"'
zpty -r shell line '*<<DONE>>*'
for command in "$@"; do
  zpty -w -n shell "$command"$'\t'
  zpty -r shell out '*<<DONE>>*'
  zpty -w -n shell $'\C-u'
  hits=()
  for line in ${(f)out}; do
    [[ $line == *'<<'*'>>'* ]] || continue
    line=${${line##*<<}%%>>*}
    [[ $line != DONE ]] && hits+=($line)
  done
  print -r -- ${(j: :)${(ou)hits}}
done
zpty -d shell
