# Configures the headless/ project once for each case and compares how the
# configuration ends with what the case expects: "accepted", or the chain
# of links the refusal names.
#     cmake -DFAIRVALE_SOURCE_DIR=... -DWORK_DIR=... -DCXX=... -P HeadlessLibrariesTest.cmake

set(cases
    "rules on the core|accepted"
    "panel on widgets|accepted"
    "rules on widgets|fv_card_rules -> Qt6::Widgets"
    "model on gui|fv_model -> Qt6::Gui"
    "rules through a panel|fv_card_rules -> fv_panel -> Qt6::Widgets"
    "rules on a panel defined later|fv_card_rules -> fv_panel -> Qt6::Widgets"
    "shell privately on printing|fv_shell -> Qt6::PrintSupport -> Qt6::Widgets"
    "platform through an alias|fv_platform -> fv_panel -> Qt6::Gui"
    "codec added by hand on gui|fv_objstream -> Qt6::Gui")

set(failures 0)
foreach(entry IN LISTS cases)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 case)
    list(GET entry 1 expected)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/headless -B ${WORK_DIR} -G Ninja
            -DCMAKE_CXX_COMPILER=${CXX} -DFAIRVALE_SOURCE_DIR=${FAIRVALE_SOURCE_DIR} "-DCASE=${case}"
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
    if(expected STREQUAL "accepted")
        if(NOT result EQUAL 0)
            message(SEND_ERROR "${case}: refused, expected accepted:\n${output}")
            math(EXPR failures "${failures} + 1")
        endif()
    else()
        string(FIND "${flat}" "must not link Qt Gui or Qt Widgets: ${expected}" at)
        if(result EQUAL 0 OR at EQUAL -1)
            message(SEND_ERROR "${case}: expected the refusal '${expected}', got (${result}):\n${output}")
            math(EXPR failures "${failures} + 1")
        endif()
    endif()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} cases failed")
endif()
list(LENGTH cases count)
message(STATUS "${count} cases as expected")
