# bash completion for vantor-cli: its commands, each command's options, and .lbr files where a labyrinth goes.

_vantor_cli() {
    local cur prev words cword
    _init_completion || return

    local command="" position=0 i
    for ((i = 1; i < cword; i++)); do
        if [[ -z $command ]]; then
            case ${words[i]} in
                play | resave | solve | check | hint | generate | rate | code) command=${words[i]} ;;
            esac
        elif [[ ${words[i]} != -* ]]; then
            position=$((position + 1))
        fi
    done

    case $command in
        "")
            COMPREPLY=($(compgen -W 'play resave solve check hint generate rate code -h --help --version' -- "$cur"))
            ;;
        generate)
            case $prev in
                --rows | --cols | --seed | --min-moves | --max-moves | --walls | --jobs | --rating | --max-plain-run) return ;;
                --difficulty)
                    COMPREPLY=($(compgen -W 'easy medium hard fiendish nightmare' -- "$cur"))
                    return
                    ;;
                --style)
                    COMPREPLY=($(compgen -W 'any scatter maze rooms pillars hall spiral' -- "$cur"))
                    return
                    ;;
                --technique | --techniques)
                    COMPREPLY=($(compgen -W 'freeze wait step-back lure race' -- "$cur"))
                    return
                    ;;
                -o | --output)
                    _filedir lbr
                    return
                    ;;
            esac
            COMPREPLY=($(compgen -W '--rows --cols --seed --min-moves --max-moves --walls --rating --difficulty --style
                --technique --techniques --max-plain-run --jobs -o --output -h --help' -- "$cur"))
            ;;
        *)
            if [[ $cur == -* ]]; then
                local options='-h --help'
                [[ $command == solve ]] && options+=' --record'
                COMPREPLY=($(compgen -W "$options" -- "$cur"))
            elif [[ $command == check || $command == rate || $command == resave || $position -eq 0 ]]; then
                _filedir lbr
            fi
            ;;
    esac
} && complete -F _vantor_cli vantor-cli
