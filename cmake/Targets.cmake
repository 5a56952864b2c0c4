# Every .cpp file below a folder.
function(tilewyrm_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The names of the folders in the current one.
function(tilewyrm_folders result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */*.cpp)
    list(FILTER sources INCLUDE REGEX "/")
    list(TRANSFORM sources REPLACE "/.*" "")
    list(REMOVE_DUPLICATES sources)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A folder as a library of the same name, linked to the further arguments. Files in mains/ are programs instead,
# and those in jni/ need a JDK.
function(tilewyrm_library folder)
    tilewyrm_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/(mains|jni)/[^/]*$")
    add_library(${folder} STATIC ${sources})
    target_link_libraries(${folder} PUBLIC ${ARGN})
endfunction()

function(tilewyrm_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
