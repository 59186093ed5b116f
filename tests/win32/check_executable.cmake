# Quorlin.exe is one 64-bit GUI program that needs no DLL beyond Windows' own:
# nothing to carry along onto a Windows machine or into a Wine prefix. Stripped,
# as the packages have it, it stays small: the GBK table (128 KiB) and what the
# dialogs need of the runtime, not the runtime's iostream or locale machinery.
#   cmake -DOBJDUMP=... -DSTRIP=... -DEXECUTABLE=... -DSTRIPPED=... -P check_executable.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${OBJDUMP} -p ${EXECUTABLE} OUTPUT_VARIABLE headers
                RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} could not read ${EXECUTABLE}")
endif()

set(failures "")
if(NOT headers MATCHES "Magic[ \t]+020b")
    string(APPEND failures "not a 64-bit (PE32+) program\n")
endif()
if(NOT headers MATCHES "Subsystem[ \t]+00000002")
    string(APPEND failures "not a GUI subsystem program\n")
endif()

# The system's own DLLs, which every Windows has; msvcrt is the C runtime that
# mingw-w64 builds on and Windows brings.
set(allowed advapi32.dll comctl32.dll comdlg32.dll gdi32.dll imm32.dll kernel32.dll
    msvcrt.dll ole32.dll oleaut32.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll
    version.dll)
string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
if(NOT imports)
    string(APPEND failures "no imports found\n")
endif()
foreach(import IN LISTS imports)
    string(REGEX REPLACE "DLL Name: " "" dll "${import}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" dll)
    if(NOT dll IN_LIST allowed)
        string(APPEND failures "imports ${dll}, which Windows does not bring\n")
    endif()
endforeach()

# 303,104 bytes when this was written; the ceiling leaves room for small changes
# and none for the runtime's iostreams, locales or formatted printing (each tens
# of kilobytes).
set(largest_stripped_size 320000)
execute_process(COMMAND ${STRIP} -o ${STRIPPED} ${EXECUTABLE} RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
    string(APPEND failures "${STRIP} could not strip it\n")
else()
    file(SIZE ${STRIPPED} stripped_size)
    if(stripped_size GREATER largest_stripped_size)
        string(APPEND failures
               "${stripped_size} bytes stripped, more than ${largest_stripped_size}\n")
    endif()
endif()

if(failures)
    message(FATAL_ERROR "${EXECUTABLE}:\n${failures}")
endif()
message(STATUS "${EXECUTABLE}: 64-bit GUI program, ${stripped_size} bytes stripped; "
               "imports ${imports}")
