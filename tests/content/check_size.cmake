# Fails when FILE takes more than LIMIT bytes: cmake -DFILE=... -DLIMIT=... -P check_size.cmake
file(SIZE ${FILE} size)
if(size GREATER LIMIT)
    message(FATAL_ERROR "${FILE} takes ${size} bytes, more than ${LIMIT}")
endif()
