# trv_warnings: the warning flags every target built from our own sources uses (libraries, the
# program, tests, benchmarks, fuzz targets and build tools), linked PRIVATE so they never reach
# a target that only links against ours. With TRV_WERROR a warning fails the build; Qt's headers
# are system includes and stay out of it.
option(TRV_WERROR "Treat warnings in our own code as errors" OFF)
add_library(trv_warnings INTERFACE)
target_compile_options(trv_warnings INTERFACE -Wall -Wextra $<$<BOOL:${TRV_WERROR}>:-Werror>)
