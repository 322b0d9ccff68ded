# Proves that a new member of a closed set of the form fails the build where it is not handled:
# copies HEADER with MEMBER added before the first occurrence of LAST (the set's last member), and compiles SOURCE against
# the copy. The unchanged SOURCE must compile; with the new member it must not, and the
# compiler must name the member.
#
# cmake -DCXX=... -DFLAGS=... -DINCLUDES=a;b -DDEFINES=x;y -DROOT=... -DHEADER=form/X.h
#       -DLAST="Keiner," -DMEMBER=Probe -DSOURCE=form/X.cpp -DWORK=dir -P NeuerEintrag.cmake
foreach(var CXX ROOT HEADER LAST MEMBER SOURCE WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

set(args ${FLAGS} -std=c++20 -fsyntax-only -Werror=switch)
foreach(define IN LISTS DEFINES)
  list(APPEND args "-D${define}")
endforeach()
set(includes "-I${WORK}")
foreach(dir IN LISTS INCLUDES)
  list(APPEND includes "-I${dir}")
endforeach()

execute_process(COMMAND ${CXX} ${args} ${includes} "${ROOT}/${SOURCE}"
                RESULT_VARIABLE status ERROR_VARIABLE fehler)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SOURCE} does not compile even as it is:\n${fehler}")
endif()

file(READ "${ROOT}/${HEADER}" text)
string(FIND "${text}" "${LAST}" stelle)
if(stelle EQUAL -1)
  message(FATAL_ERROR "${HEADER} has no '${LAST}'")
endif()
string(SUBSTRING "${text}" 0 ${stelle} davor)
string(SUBSTRING "${text}" ${stelle} -1 danach)
set(text "${davor}${MEMBER},${danach}")
file(WRITE "${WORK}/${HEADER}" "${text}")
execute_process(COMMAND ${CXX} ${args} ${includes} "${ROOT}/${SOURCE}"
                RESULT_VARIABLE status ERROR_VARIABLE fehler)
file(REMOVE_RECURSE "${WORK}")
if(status EQUAL 0)
  message(FATAL_ERROR "${SOURCE} still compiles with a new member ${MEMBER} in ${HEADER}")
endif()
if(NOT fehler MATCHES "${MEMBER}")
  message(FATAL_ERROR "${SOURCE} fails with ${MEMBER}, but not for it:\n${fehler}")
endif()
message(STATUS "${SOURCE} fails to build with a new ${MEMBER} in ${HEADER}, as it should")
