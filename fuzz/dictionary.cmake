# Writes libFuzzer's dictionary of a scene's words: every name that the readers look for, as an element, as an
# attribute and as a value, and the marks of XML around them.
#   cmake -DOUTPUT=<file> -DSOURCES=<source;...> -P dictionary.cmake

set(lines "\"<\"" "\"/>\"" "\"</\"" "\"=\\\"\"" "\"<!--\""
          "\"-->\"" "\"true\"" "\"false\"" "\"#ffffff\"" "\"1e9\"" "\"-1\"")
foreach(source IN LISTS SOURCES)
    file(STRINGS ${source} found REGEX "\"[a-zA-Z][a-zA-Z0-9]*\"")
    foreach(line IN LISTS found)
        string(REGEX MATCHALL "\"[a-zA-Z][a-zA-Z0-9]*\"" words "${line}")
        foreach(quoted IN LISTS words)
            string(REPLACE "\"" "" word ${quoted})
            list(APPEND lines "\"${word}\"" "\"<${word} \"" "\" ${word}=\\\"\"")
        endforeach()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES lines)
list(JOIN lines "\n" text)
file(WRITE ${OUTPUT} "${text}\n")
