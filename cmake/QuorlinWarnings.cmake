# One place for the warning set, so every target is held to the same standard.
function(quorlin_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
        -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
        -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
    if(QUORLIN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
